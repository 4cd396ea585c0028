// The one road of each UI job holds on the real tree, and the checker refuses each way off it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "walls/IncludeWalls.h"
#include "walls/OneRoadWalls.h"

namespace {

// Each row puts one line of code in a file path and says whether CheckRoads must refuse it. The
// passing rows mark the edges of the rules: a fade such as SetAlpha(fadingIn ? c : 1 - c) passes
// because the pattern wants a 0 or 1 straight after the question mark.
TEST(OneRoadWallsTest, EachWayOffARoadIsRefusedAndTheRoadsThemselvesPass) {
    struct Case {
        // Only the path's text matters, for coverage and for a road's home; CheckRoads opens no
        // file.
        const char* file;
        const char* line;
        // True when at least one road must object; which road it was is not checked.
        bool refused;
    };
    const std::vector<Case> cases = {
        // colours
        {"features/wheel/WheelView.cpp", "back->SetColor(engine::Color::FromRGBA8(230, 214, 190));", true},
        {"scenes/loading/LoadingScene.cpp", "const engine::Color Gold = engine::Color::FromHex(0xffd23fff);",
         true},
        {"game/world/FleetTemplates.cpp", "road->SetColors(engine::Color(1, 1, 1, 0.55f), White());", true},
        {"game/ui/hud/UIPSettings.h", "engine::Color _grey = engine::Color{0.5f, 0.5f, 0.5f, 1};", true},
        {"game/economy/bars/BarsScene.cpp", "AddLabel(face, \"Price\", UI_DowShow::HexToColor(\"37200F\"));",
         true},
        {"features/lottery/LotteryShop.cpp", "title->SetOutline(Palette(\"#3a2e24\"), 3);", true},
        {"app/main.cpp", "Color tint(\"#ff9f1cff\");", true},
        {"features/wheel/WheelView.cpp", "back->SetColor(PaletteColour(\"ui_track_light\"));", false},
        {"features/wheel/WheelView.cpp", "label->SetColor(engine::Color::White());", false},
        {"features/wheel/WheelView.cpp", "engine::Color Lerp(const engine::Color& a) { return a; }", false},
        {"features/wheel/WheelView.cpp", "// the old gold was Color::FromRGBA8(201, 138, 22)", false},
        {"game/app/palette/UiPalette.cpp", "constexpr engine::Color kMissing{1, 0, 1, 1};", false},
        {"engine/math/Color.h", "static constexpr Color Black() { return Color(0, 0, 0, 1); }", false},
        // panel frames
        {"features/showoff/HTSYView.cpp", "struct PanelFrame {", true},
        {"game/economy/shops/ShopsUi.h", "PanelFrame MakePanelFrame(engine::SceneObject* canvas);", true},
        {"features/secretaries/MySRPanelView.cpp",
         "root->AddComponent<Image>()->SetColor(PaletteColour(\"ui_dim\"));", true},
        {"features/secretaries/MySRPanelView.cpp",
         "const PanelFrame frame = MakePanelFrame(\"MySRPanel\", t, s);", false},
        {"game/ui/panels/PanelKit.cpp", "AddBackground(frame.root, PaletteColour(\"ui_dim\"));", false},
        // show and hide
        {"features/signin/SignInPanel.cpp", "group->SetBlocksRaycasts(Show);", true},
        {"features/wheel/TurntablePanel.cpp", "group->SetAlpha(Show ? 1 : 0);", true},
        {"game/economy/shops/ShopSupport.cpp", "group->SetAlpha(!hidden ? 1.0f : 0.0f);", true},
        {"game/economy/bars/ShowTips.cpp", "banner->SetAlpha(0);", false},
        {"game/ui/transitions/UITCrossFade.cpp", "group->SetAlpha(fadingIn ? c : 1 - c);", false},
        {"features/signin/SignInPanel.cpp", "tarnwick::ShowPanel(MyPanelCanvas.Get(), Show);", false},
        {"game/ui/panels/PanelVisibility.cpp", "group->SetBlocksRaycasts(takesTaps);", false},
        {"tests/game/ui/panels/PanelKitTests.cpp", "group->SetBlocksRaycasts(true);", false},
    };
    for (const Case& c : cases) {
        // The expectations below compare bare values, so the trace is what tells which row failed.
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        const auto found = walls::CheckRoads(c.file, std::string("#pragma once\n") + c.line + "\n");
        EXPECT_EQ(!found.empty(), c.refused);
        // Calling front() on an empty vector is undefined, so the line is compared only when
        // something was found.
        if (!found.empty()) {
            EXPECT_EQ(found.front().line, 2);
        }
    }
}

TEST(OneRoadWallsTest, TheSourceTreeKeepsToTheRoads) {
    // Gathered over all files before failing, so that one run shows the full list.
    std::vector<walls::RoadViolation> all;
    const auto files = walls::SourceFiles(RICH_SOURCE_DIR);
    // With no files the test would pass without having checked anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // The root is joined on only to open the file; CheckRoads gets the relative path, since
        // its prefixes are compared from the first character.
        std::ifstream in(std::string(RICH_SOURCE_DIR) + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        // The returned vector lives until the loop ends and is not used again, so its elements can
        // be moved out.
        for (auto& v : walls::CheckRoads(file, text.str())) all.push_back(std::move(v));
    }
    std::string report;
    for (const auto& v : all)
        report += v.file + ":" + std::to_string(v.line) + ": " + v.rule + "\n    " + v.text + "\n";
    EXPECT_TRUE(all.empty()) << report;
}

}  // namespace
