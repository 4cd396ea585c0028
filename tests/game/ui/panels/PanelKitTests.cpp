/*
 * Checks the colours panels are drawn with and the way a panel frame takes or lets through taps.
 * The palette tests write small JSON files, read them back and expect one fallback colour wherever
 * a name has no usable value. The frame test lays a panel over a full-screen map button and clicks
 * the same points while the panel is hidden, shown and hidden again. Two counters tell which of
 * the two heard each tap.
 */
#include "game/ui/panels/PanelKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/app/palette/UiPalette.h"
#include "game/ui/panels/PanelVisibility.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using tarnwick::UiPalette;

// What Get returns for a name without a usable colour, so callers always receive a colour and use
// Has to tell the cases apart.
constexpr engine::Color kMagenta{1, 0, 1, 1};

// The name becomes part of the file name, so files written with different names do not overwrite
// each other.
std::filesystem::path WritePalette(const std::string& name, const std::string& text) {
    const auto file = std::filesystem::temp_directory_path() / ("palette_" + name + ".json");
    // The stream is a temporary: it closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(file) << text;
    return file;
}

TEST(UiPaletteTest, ReadsOpaqueAndSeeThroughColoursAndFlagsTheRest) {
    const UiPalette palette = UiPalette::Read(WritePalette(
        "mixed", R"({"colors": {"money": "#ffd23f", "dim": "#0000008c", "short": "#fff", "word": "gold",
                                "number": 16, "badhex": "#ggd23f"}})"));
    EXPECT_EQ(palette.Get("money"), engine::Color::FromRGBA8(255, 210, 63));
    // The fourth pair of digits is alpha: 8c is 8 * 16 + 12 = 140. Six digits alone give an opaque
    // colour.
    EXPECT_EQ(palette.Get("dim"), engine::Color::FromRGBA8(0, 0, 0, 140));
    for (const char* bad : {"short", "word", "number", "badhex", "absent"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(palette.Has(bad));
        EXPECT_EQ(palette.Get(bad), kMagenta);
    }
}

TEST(UiPaletteTest, AnUnreadableFileGivesAnEmptyPaletteNotACrash) {
    // Three ways to fail: no such file, JSON cut off in the middle, and valid JSON without a
    // colours table.
    for (const auto& file :
         {std::filesystem::path("/nonexistent/palette.json"), WritePalette("broken", "{\"colors\": ["),
          WritePalette("nocolours", R"({"about": "x"})")}) {
        SCOPED_TRACE(file.string());
        const UiPalette palette = UiPalette::Read(file);
        EXPECT_FALSE(palette.Has("ui_money"));
        EXPECT_EQ(palette.Get("ui_money"), kMagenta);
    }
}

// The copies the panels kept disagreed on the money colour; the game's palette file settles it.
TEST(UiPaletteTest, TheGamePaletteIsTheAssetFile) {
    const UiPalette file = UiPalette::Read(std::filesystem::path(RICH_ASSET_DIR) / "palette.json");
    for (const char* name : {"ui_money", "ui_panel", "ui_close", "ui_dim"}) {
        SCOPED_TRACE(name);
        // Needed before the comparison: if the name were missing from both palettes, both would
        // return the fallback and still be equal.
        ASSERT_TRUE(file.Has(name));
        EXPECT_EQ(UiPalette::Game().Get(name), file.Get(name));
    }
    EXPECT_EQ(tarnwick::PaletteColour("ui_money"), engine::Color::FromRGBA8(255, 210, 63));
}

class PanelFrameTest : public ui_test::UITest {};

// Hidden, a panel over the map is as if it were not there; shown, it takes every tap: its close
// button answers and the map below hears nothing.
TEST_F(PanelFrameTest, ShowAndHideDecideWhetherTapsReachThePanelOrTheMapBelow) {
    int mapTaps = 0, closes = 0;
    AddButton(Panel("Map", canvas, {360, 640}, {720, 1280}), &mapTaps);
    const tarnwick::panels::PanelFrame frame = tarnwick::panels::MakePanelFrame("Shop", "商店", {600, 700});
    frame.close->OnClick().AddListener([&] { ++closes; });
    // The card is 600 by 700 around (360, 640), so this point, (646, 976), lies 14 units inside
    // its upper right corner.
    const engine::Vector2 closeAt = {360 + 300 - 14, 640 + 350 - 14};
    ASSERT_EQ(frame.title->Text(), "商店");

    // No ShowPanel call has been made yet: a new frame starts hidden and lets the tap through to
    // the map.
    Click(closeAt);
    EXPECT_EQ(mapTaps, 1);
    EXPECT_EQ(closes, 0);

    tarnwick::ShowPanel(frame.group, true);
    EXPECT_EQ(frame.group->Alpha(), 1);
    Click(closeAt);
    Click({40, 40});  // the dimmed screen, outside the card
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(mapTaps, 1);

    tarnwick::ShowPanel(frame.group, false);
    EXPECT_EQ(frame.group->Alpha(), 0);
    Click({40, 40});
    EXPECT_EQ(mapTaps, 2);
    tarnwick::ShowPanel(nullptr, true);  // a panel already gone is left alone
}

}  // namespace
