#pragma once
// The game's one palette: every UI colour, read by name from assets/palette.json ("#rrggbb", or
// "#rrggbbaa" where the colour is see-through). Panels, bars and effects ask it for their colours
// instead of keeping copies of their own.
#include <filesystem>
#include <map>
#include <string>

#include "engine/math/Color.h"

namespace tarnwick {

class UiPalette {
public:
    // Reads a palette file. A missing or malformed file, or a malformed entry, is logged naming
    // the file and the entry; what could be read is kept.
    static UiPalette Read(const std::filesystem::path& file);
    // The palette of the game's assets, read once on first use.
    static const UiPalette& Game();

    bool Has(const std::string& name) const { return _colours.contains(name); }
    // An unknown name is logged once and drawn in a loud magenta, so the slip shows on screen.
    engine::Color Get(const std::string& name) const;

private:
    std::map<std::string, engine::Color> _colours;
    std::filesystem::path _file;
};

// The game palette's colour of `name`.
inline engine::Color PaletteColour(const std::string& name) {
    return UiPalette::Game().Get(name);
}

}  // namespace tarnwick
