// The scene assembly: build index 0 is the loading scene, 1 "MainScene"; the game scene registers
// every manager it holds, and a missing required asset stops the boot with its errors, no crash.
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "framework/core/managers/ManagersContainer.h"
#include "framework/core/network/MNetwork.h"
#include "framework/ecs/EcsWorld.h"
#include "framework/ui/UIManager.h"
#include "game/app/analytics/MAnalytics.h"
#include "game/app/analytics/Placeholders.h"
#include "game/app/core/AppCore.h"
#include "game/app/core/AppLoader.h"
#include "game/app/managers/MColorSchemes.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MGame.h"
#include "game/app/managers/MPool.h"
#include "game/app/managers/MSound.h"
#include "game/app/managers/MVibrations.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/sound/SoundManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Opts in to automatic registration through Declare. SByHand makes no such declaration, so the
// pair shows that the loading scene picks by declaration and not by mere presence in the list.
class SAuto : public quillon::BaseSystem {
    QUILLON_SYSTEM(SAuto, quillon::BaseSystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.RegisterAutomatically(); }
};
class SByHand : public quillon::BaseSystem {};

// Gives each test its own preference store in a temporary directory, so progress saved by one boot
// can't change the next.
class ScenesTest : public testing_support::EngineTest {
protected:
    ScenesTest() {
        store = engine::PrefStore::Open(dir.Path() / "prefs.db");
        engine::PlayerPrefs::Install(store.get());
    }
    ~ScenesTest() override {
        // The log switch is global, so it is turned back on here in case a boot turned it off;
        // otherwise later tests that look for log lines would find none.
        engine::Log::SetEnabled(true);
        // PlayerPrefs was given a raw pointer to the store, so it has to let go before the store
        // member is destroyed.
        engine::PlayerPrefs::Install(nullptr);
    }
    template <typename T>
    bool Registered() {
        return quillon::ManagersContainer::Instance()->Resolve<T>() != nullptr;
    }
    // Declared before the store on purpose of order: members are destroyed in reverse, so the
    // store goes first and the directory that holds its file after it.
    storage_test::TempDir dir;
    std::unique_ptr<engine::PrefStore> store;
};

TEST_F(ScenesTest, TheGameBootsFromTheLoadingSceneIntoMainSceneWithEveryManager) {
    scenes::RegisterScenes(engine.Scenes(), RICH_ASSET_DIR, {});
    Step();
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), scenes::LoadingSceneName);
    // Stops as soon as the boot reports success. The limit of 120 frames turns a stuck boot into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 120 && !tarnwick::AppCore::AppInitialized().Value(); ++i) Step();
    ASSERT_TRUE(tarnwick::AppCore::AppInitialized().Value());
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), scenes::MainSceneName);
    EXPECT_TRUE(Registered<tarnwick::MConfig>());
    EXPECT_TRUE(Registered<tarnwick::MData>());
    EXPECT_TRUE(Registered<tarnwick::MGame>());
    EXPECT_TRUE(Registered<tarnwick::MPool>());
    EXPECT_TRUE(Registered<tarnwick::MAnalytics>());
    EXPECT_TRUE(Registered<tarnwick::MAds>());
    EXPECT_TRUE(Registered<tarnwick::MNotifications>());
    EXPECT_TRUE(Registered<quillon::MNetwork>());
    EXPECT_TRUE(Registered<tarnwick::MSound>());
    EXPECT_TRUE(Registered<tarnwick::MVibrations>());
    EXPECT_TRUE(Registered<tarnwick::MColorSchemes>());
    // These three are reached through their own Instance and not through the managers container,
    // so they are checked separately.
    EXPECT_NE(tarnwick::SoundManager::Instance(), nullptr);
    EXPECT_NE(tarnwick::AddMoneyController::Instance(), nullptr);
    EXPECT_NE(tarnwick::ClickAddMoneyController::Instance(), nullptr);
    EXPECT_NE(engine.Scenes().FindFirstActiveOfType<quillon::UIManager>(), nullptr);
    // The loader outlives the scene change while it fades, so it gets another 60 frames before it
    // is expected to be gone.
    Step(60);
    EXPECT_EQ(engine.Scenes().FindFirstActiveOfType<tarnwick::AppLoader>(), nullptr);  // faded and gone
}

TEST_F(ScenesTest, AMissingRequiredAssetIsOneClearLineAndNoCrash) {
    const auto assets = dir.Path() / "assets";
    std::filesystem::create_directories(assets);
    // Works on a copy, so that removing core.json leaves the shared assets untouched for the other
    // tests.
    std::filesystem::copy(std::filesystem::path(RICH_ASSET_DIR) / "config", assets / "config",
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "config" / "core.json");
    LogCapture log;
    // The capture is already in place, so errors logged while the scenes are registered count too.
    // The 130 steps of one second below leave room for four full waits of 30 s with 10 s to spare.
    scenes::RegisterScenes(engine.Scenes(), assets, {});
    // Every wait for the missing managers runs out its 30 s, one after the other.
    for (int i = 0; i < 130; ++i) Step(1, 1.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Configs]: core.json: can't be read"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<b>[MConfig]:</b> CoreConfig is not stated"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<b>[AppCore]:</b> MConfig is not available"));
    EXPECT_FALSE(Registered<tarnwick::MConfig>());
    // MData's absence shows that the boot stopped, since the only file removed is the one behind
    // MConfig's error.
    EXPECT_FALSE(Registered<tarnwick::MData>());
}

TEST_F(ScenesTest, TheLoadingSceneAddsTheAutomaticSystemsOncePerRun) {
    LogCapture log;
    // Both classes are handed over; only the one that declares itself automatic may end up in the
    // world.
    scenes::RegisterScenes(engine.Scenes(), RICH_ASSET_DIR,
                           {quillon::SystemClassOf<SAuto>(), quillon::SystemClassOf<SByHand>()});
    Step();
    quillon::EcsWorld* world = quillon::EcsWorld::Available();
    ASSERT_NE(world, nullptr);
    // Automatic systems are added as components of the world's own object, so counting them there
    // reveals a double registration.
    EXPECT_EQ(world->GetSceneObject().GetComponents<SAuto>().size(), 1u);
    EXPECT_TRUE(world->CheckIfSystemCataloged(typeid(SAuto)));
    EXPECT_FALSE(world->CheckIfSystemCataloged(typeid(SByHand)));
    for (int i = 0; i < 120 && !tarnwick::AppCore::AppInitialized().Value(); ++i) Step();
    ASSERT_TRUE(tarnwick::AppCore::AppInitialized().Value());  // the boot waited for the system too
    // The automatic one among the game scene's own systems (the map's and the fleet's).
    const auto& active = world->ActiveSystems();
    // Counts by type because the game scene adds systems of its own, so neither the size of the
    // list nor a position in it would prove anything.
    ASSERT_EQ(std::count_if(active.begin(), active.end(),
                            [](quillon::BaseSystem* s) { return dynamic_cast<SAuto*>(s) != nullptr; }),
              1);

    // Loading the scene again keeps the one system and logs nothing about it.
    engine.Scenes().LoadScene(scenes::LoadingSceneName);
    // The same world pointer is used after the reload, so the world has to survive scene changes.
    // That is also why a second start could add the system twice.
    Step();
    EXPECT_EQ(world->GetSceneObject().GetComponents<SAuto>().size(), 1u);
    EXPECT_FALSE(log.Contains("is already registered"));
}

}  // namespace
