// The real game, headless on its fixed time step: the ranking's entry button on the main screen
// is the panel's open button, so a tap on it opens the panel with the money layer's click.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "features/ranking/RankingManager.h"
#include "scenes/Scenes.h"

namespace {

class RankingEntryTest : public ::testing::Test {
protected:
    RankingEntryTest() {
        dir = std::filesystem::temp_directory_path() / ("richmerge-rank-entry-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetStderr(false);
        auto store = engine::PrefStore::Open(dir / "prefs.sqlite");
        store->SetInt("MyChatGuide", 1);  // past the first-run chat and the first car's hint
        store->SetInt("MyTouchAddCarGuide", 1);
        store->SetInt("MySignIn_CheckNums", 7);  // no sign-in due: its panel would open over the screen
        store->Save();
    }
    ~RankingEntryTest() override {
        engine::Log::SetStderr(true);
        std::filesystem::remove_all(dir);
    }
    // True once a tap on the button would reach it (the loading scene and the fade have gone).
    static bool Reachable(engine::Button& button) {
        engine::CollectUIGraphics();  // headless frames draw nothing, so lay the canvases out first
        engine::InvalidateUIHits();
        const auto at = engine::RectTransform::Of(button.GetSceneObject()).WorldRect().Center();
        engine::Ref<engine::SceneObject> hit = engine::RaycastUI(at);
        for (engine::SceneObject* o = hit.Get(); o; o = o->Parent())
            if (o == &button.GetSceneObject()) return true;
        return false;
    }

    std::filesystem::path dir;
};

TEST_F(RankingEntryTest, TheEntryOpensThePanelWithAClick) {
    engine::CommandLine line;
    line.headless = true;
    line.timeStep = 0.05;
    line.frames = 200;
    line.dataDir = dir.string();
    engine::Application app(line);
    ASSERT_TRUE(app.Start());
    scenes::RegisterScenes(app, RICH_ASSET_DIR);
    enum class Stage { Find, Check, Done } stage = Stage::Find;
    std::size_t playedBefore = 0;
    int wait = 0;
    bool opened = false, clicked = false;
    auto hook = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] {
        engine::SilentAudioBackend* silent = engine::Audio::Of(app.GetEngine()).Silent();
        auto* ranking = engine::Engine::Current()->Scenes().FindFirstActiveOfType<features::RankingManager>();
        if (!silent || !ranking || stage == Stage::Done) return;
        if (stage == Stage::Find) {
            engine::Button* entry = nullptr;
            for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
                if (button->GetSceneObject().Name() == "RankingEntry") entry = button;
            if (!entry || !Reachable(*entry)) return;
            playedBefore = silent->Played().size();
            engine::Input::InjectClick(
                engine::RectTransform::Of(entry->GetSceneObject()).WorldRect().Center());
            stage = Stage::Check;
            return;
        }
        if (++wait < 3) return;  // the click is seen next frame
        const auto& played = silent->Played();
        clicked = std::any_of(played.begin() + std::ptrdiff_t(playedBefore), played.end(),
                              [](const engine::PlayedSound& s) { return s.clip == "sfx_click.wav"; });
        opened = ranking->MyPanelCanvas && ranking->MyPanelCanvas->Alpha() == 1;
        stage = Stage::Done;
    });
    app.Run();
    ASSERT_EQ(stage, Stage::Done) << "the entry was never reachable";
    EXPECT_TRUE(opened);
    EXPECT_TRUE(clicked);
}

}  // namespace
