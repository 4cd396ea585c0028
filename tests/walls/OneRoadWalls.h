#pragma once
// One road for each shared job of the UI, as rules over one line of a source file of the game,
// the features, the scenes and the executable:
//
// 1. Colours: no colour is written as numbers or hex text (engine::Color{...}, Color(r, g, b, a),
//    Color::FromRGBA8(...), Color::FromHex(0x...), HexToColor("..."), "#rrggbb"); every colour is
//    named in assets/palette.json and read through game/app/palette/UiPalette.
// 2. Panel frames: no panel frame type or builder and no dimmed screen of its own (the palette's
//    "ui_dim") outside game/ui/panels/PanelKit; a panel is built from the kit's frame.
// 3. Show and hide: no canvas group is switched by hand (SetBlocksRaycasts, or an alpha of 1 or 0
//    chosen by a flag) outside game/ui/panels/PanelVisibility; fades that run their own course
//    pass.
// Named colours of the engine (Color::White(), Color::Clear()) are not numbers and pass.
#include <string>
#include <vector>

namespace walls {

struct RoadViolation {
    std::string file;  // relative to the source root
    int line = 0;
    std::string text;  // the line as written
    std::string rule;  // which road it leaves
};

// Every violation in one file's text; files outside game/, features/, scenes/ and app/, and the
// roads' own files, have none.
std::vector<RoadViolation> CheckRoads(const std::string& file, const std::string& text);

}  // namespace walls
