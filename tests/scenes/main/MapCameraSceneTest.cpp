// The game scene's map camera: after the start glide it frames the last opened area at size 5;
// a press on the bare map pays a tap and boosts the cars, a drag pans, and a press on a UI
// element above the map does neither.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "framework/core/managers/ManagersContainer.h"
#include "game/app/core/AppCore.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/world/camera/MCamera.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

class MapCameraSceneTest : public testing_support::EngineTest {
protected:
    MapCameraSceneTest() {
        store = engine::PrefStore::Open(dir.Path() / "prefs.db");
        engine::PlayerPrefs::Install(store.get());
        engine::Screen::SetSize(720, 1280);
    }
    ~MapCameraSceneTest() override { engine::PlayerPrefs::Install(nullptr); }
    template <typename T>
    T* Registered() {
        return quillon::ManagersContainer::Instance()->Resolve<T>();
    }
    storage_test::TempDir dir;
    std::unique_ptr<engine::PrefStore> store;
};

TEST_F(MapCameraSceneTest, TheSceneCameraGlidesHomeAndTakesTapsAndDragsOnTheBareMapOnly) {
    store->SetInt("MyChatGuide", 1);  // the first-run chat, played before, would keep the taps
    scenes::RegisterScenes(engine.Scenes(), RICH_ASSET_DIR, {});
    for (int i = 0; i < 120 && !tarnwick::AppCore::AppInitialized().Value(); ++i) Step();
    ASSERT_TRUE(tarnwick::AppCore::AppInitialized().Value());
    Step(180);  // past the 2 s start glide
    auto* camera = Registered<tarnwick::MCamera>();
    auto* world = Registered<tarnwick::MWorld>();
    auto* data = Registered<tarnwick::MData>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(world, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(camera->CameraIsControlled);
    EXPECT_FLOAT_EQ(camera->MainCamera()->OrthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera->CamT()->Position().z, -20);

    // The balance label near the top is a UI element above the map: it keeps the press.
    engine::Input::InjectClick({360, 1060});
    Step();
    EXPECT_FALSE(world->SpeedIncreased.Value());

    const mpz_class before = data->Money.Value();
    engine::Input::InjectClick({360, 500});
    Step(2);
    EXPECT_TRUE(world->SpeedIncreased.Value());
    Step(45);  // the tap's coins fly to the balance and pay as they land
    EXPECT_GT(data->Money.Value(), before);

    const float x = camera->CamT()->Position().x;
    engine::Input::InjectPointerDown({500, 500});
    Step();
    engine::Input::InjectPointerMove({300, 500});
    Step();
    engine::Input::InjectPointerUp({300, 500});
    Step();
    EXPECT_LT(camera->CamT()->Position().x, x);
}

}  // namespace
