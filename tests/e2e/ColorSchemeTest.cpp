// The real game on its fixed time step, on a save at level 3: once the colour scheme of that level
// is chosen, the land not yet opened shows the scheme's ground colour and the sea around the map
// its fog colour, while opened land keeps its own. The main screen is photographed then (headless
// here; in a window when a display is given).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/PrefStore.h"
#include "framework/core/managers/Managers.h"
#include "game/app/configs/ColorSchemesConfig.h"
#include "game/app/managers/ColorSchemeChoice.h"
#include "game/app/managers/MColorSchemes.h"
#include "game/world/camera/MCamera.h"
#include "game/world/components/CArea.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kLevel = 3;

class ColorSchemeTest : public ::testing::Test {
protected:
    ColorSchemeTest() {
        dir = std::filesystem::temp_directory_path() / ("richmerge-schemes-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetStderr(false);
        auto store = engine::PrefStore::Open(dir / "prefs.sqlite");
        store->SetInt("Level", kLevel);
        store->SetInt("MyChatGuide", 1);  // past the first-run chat and the first car's hint
        store->SetInt("MyTouchAddCarGuide", 1);
        store->SetInt("MySignIn_CheckNums", 7);  // no sign-in due: its panel would open over the map
        store->Save();
        config = tarnwick::ColorSchemesConfig::Load(std::filesystem::path(RICH_ASSET_DIR) / "config" /
                                                    "color_schemes.json");
    }
    ~ColorSchemeTest() override {
        engine::Log::SetStderr(true);
        std::filesystem::remove_all(dir);
    }

    struct Seen {
        bool checked = false;
        engine::Color sea, lockedLand, openLand;
    };

    // Runs the game for `seconds`; at `at` seconds it reads the look and photographs it.
    Seen Play(bool headless, const std::string& tag, double at = 6) {
        engine::CommandLine line;
        line.headless = headless;
        line.timeStep = 0.05;
        line.frames = static_cast<long>((at + 1) / 0.05);
        line.dataDir = dir.string();
        engine::Application app(line);
        EXPECT_TRUE(app.Start());
        scenes::RegisterScenes(app, RICH_ASSET_DIR);
        Seen seen;
        long frame = 0;
        auto hook = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] {
            if (seen.checked || ++frame < static_cast<long>(at / 0.05)) return;
            auto* camera = quillon::Managers::Resolve<tarnwick::MCamera>();
            if (!camera || !camera->MainCamera()) return;
            seen.sea = camera->MainCamera()->BackgroundColor();
            for (auto* area : engine::Engine::Current()->Scenes().FindAllActiveOfType<tarnwick::CArea>()) {
                if (!area->StateSprite) continue;
                if (area->CurrentState.Value() == tarnwick::UnlockState::Unlocked)
                    seen.openLand = area->StateSprite->GetColor();
                else
                    seen.lockedLand = area->StateSprite->GetColor();
            }
            seen.checked = true;
            engine::RenderBackend* backend = app.Backend();
            engine::SceneRenderer* renderer = app.Renderer();
            if (!backend || !renderer) return;
            backend->BeginFrame(0, 0, 0);
            renderer->Render();
            const auto shots = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts";
            std::filesystem::create_directories(shots);
            backend->SavePng(shots / ("color_scheme_main_" + tag + ".png"));
        });
        app.Run();
        return seen;
    }
    void Check(const Seen& seen) {
        ASSERT_TRUE(seen.checked);
        ASSERT_TRUE(config);
        const tarnwick::ColorSchemeChoice choice = tarnwick::ChooseColorScheme(*config, kLevel);
        ASSERT_EQ(choice.kind, tarnwick::ColorSchemeChoice::Kind::Index);
        const tarnwick::ColorScheme& scheme = config->ColorSchemesList[std::size_t(choice.index)];
        ASSERT_TRUE(scheme.ChangeFogColor);
        ASSERT_FALSE(scheme.SchemeColors.empty());
        EXPECT_EQ(seen.sea, scheme.FogColor);
        EXPECT_EQ(seen.lockedLand, scheme.SchemeColors.front().MainColor);
        EXPECT_NE(seen.openLand, scheme.SchemeColors.front().MainColor);
    }

    std::filesystem::path dir;
    std::shared_ptr<const tarnwick::ColorSchemesConfig> config;
};

TEST_F(ColorSchemeTest, TheLevelsSchemeColoursTheMainScreenHeadless) {
    Check(Play(true, "headless"));
}

TEST_F(ColorSchemeTest, TheLevelsSchemeColoursTheMainScreenInAWindow) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    if ((driver && std::string(driver) == "dummy") || !display || !*display)
        GTEST_SKIP() << "needs a display (run under xvfb-run)";
    Check(Play(false, "window"));
}

}  // namespace
