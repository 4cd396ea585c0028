/*
 * Scans source text one line at a time for colours, panel frames and canvas group switches written
 * outside their one home. CheckRoads drops files outside the covered folders, cuts each line's
 * comment with Code, then tries the regex of each Road that the file is not home to.
 */
#include "walls/OneRoadWalls.h"

#include <regex>
#include <sstream>

namespace walls {

namespace {

struct Road {
    const char* rule;
    const char* home;  // the files (by path prefix) that are the road itself
    std::regex pattern;
};

const std::vector<Road>& Roads() {
    // A local static, so the regexes are compiled on the first call and reused for each later
    // line.
    static const std::vector<Road> roads = {
        {"a colour written as numbers: name it in assets/palette.json and read it with PaletteColour",
         "game/app/palette/UiPalette.",
         std::regex(R"(\bColor\s*(::\s*(FromRGBA8|FromHex)\s*)?[({]\s*[-+]?[0-9.])"
                    R"(|\bHexToColor\s*\(\s*")"
                    R"(|"#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?")")},
        {"a panel frame of its own: build the panel with the kit's MakePanelFrame",
         "game/ui/panels/PanelKit.",
         std::regex(R"(\b(struct|class)\s+\w*PanelFrame\b|\bPanelFrame\s+Make\w*\s*\(|"ui_dim")")},
        {"a canvas group shown or hidden by hand: use ShowPanel or LetPanelTakeTaps",
         "game/ui/panels/PanelVisibility.",
         std::regex(R"(\bSetBlocksRaycasts\s*\(|\bSetAlpha\s*\(\s*!?\s*\w+\s*\?\s*[01](\.0*)?f?\s*:)")},
    };
    return roads;
}

bool Covered(const std::string& file) {
    // The prefix must stand at position 0: tests/game/x.cpp is not covered by "game/".
    for (const char* top : {"game/", "features/", "scenes/", "app/"})
        if (file.rfind(top, 0) == 0) return true;
    return false;
}

// The line without what follows a line comment (a comment may quote what the rules refuse).
std::string Code(const std::string& line) {
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Steps over an escaped character, so \" does not close the string and a // later in it is
        // kept.
        if (line[i] == '\\' && inString) {
            ++i;
        } else if (line[i] == '"') {
            inString = !inString;
        } else if (!inString && line.compare(i, 2, "//") == 0) {
            return line.substr(0, i);
        }
    }
    return line;
}

}  // namespace

std::vector<RoadViolation> CheckRoads(const std::string& file, const std::string& text) {
    std::vector<RoadViolation> found;
    if (!Covered(file)) return found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string code = Code(line);
        for (const Road& road : Roads()) {
            // Frees a home file from its own rule only; the other roads still apply to it.
            if (file.rfind(road.home, 0) == 0) continue;
            // Matches the cut code but reports the whole line; a line may break several roads.
            if (std::regex_search(code, road.pattern)) found.push_back({file, number, line, road.rule});
        }
    }
    return found;
}

}  // namespace walls
