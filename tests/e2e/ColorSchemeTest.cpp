// The real game on its fixed time step, on a save at level 3: once the colour scheme of that level
// is chosen, the land not yet opened shows the scheme's ground colour and the sea around the map
// its fog colour, while opened land keeps its own. The main screen is photographed then (headless
// here; in a window when a display is given).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/support/GameFixture.h"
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

class ColorSchemeTest : public e2e::GameFixture {
protected:
    ColorSchemeTest() {
        auto store = Store();
        store->SetInt("Level", kLevel);
        store->SetInt("MyChatGuide", 1);  // past the first-run chat and the first car's hint
        store->SetInt("MyTouchAddCarGuide", 1);
        store->SetInt("MySignIn_CheckNums", 7);  // no sign-in due: its panel would open over the map
        store->Save();
        config = tarnwick::ColorSchemesConfig::Load(std::filesystem::path(RICH_ASSET_DIR) / "config" /
                                                    "color_schemes.json");
    }

    struct Seen {
        bool checked = false;
        engine::Color sea, lockedLand, openLand;
    };

    // Runs the game for `seconds`; at `at` seconds it reads the look and photographs it.
    Seen Play(bool inHeadless, const std::string& tag, double at = 6) {
        headless = inHeadless;
        e2e::RunOptions options;
        options.mainSceneOnly = false;
        Seen seen;
        long frame = 0;
        EXPECT_GE(GameFixture::Run(
                      at + 1,
                      [&](engine::Engine&) {
                          if (seen.checked || ++frame < static_cast<long>(at / 0.05)) return;
                          auto* camera = quillon::Managers::Resolve<tarnwick::MCamera>();
                          if (!camera || !camera->MainCamera()) return;
                          seen.sea = camera->MainCamera()->BackgroundColor();
                          for (auto* area :
                               engine::Engine::Current()->Scenes().FindAllActiveOfType<tarnwick::CArea>()) {
                              if (!area->StateSprite) continue;
                              if (area->CurrentState.Value() == tarnwick::UnlockState::Unlocked)
                                  seen.openLand = area->StateSprite->GetColor();
                              else
                                  seen.lockedLand = area->StateSprite->GetColor();
                          }
                          seen.checked = true;
                          engine::RenderBackend* backend = App()->Backend();
                          engine::SceneRenderer* renderer = App()->Renderer();
                          if (!backend || !renderer) return;
                          backend->BeginFrame(0, 0, 0);
                          renderer->Render();
                          const auto shots = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts";
                          std::filesystem::create_directories(shots);
                          backend->SavePng(shots / ("color_scheme_main_" + tag + ".png"));
                      },
                      options),
                  0);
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
