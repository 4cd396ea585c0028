#pragma once
// Which colour scheme the game starts with. Bad data never fails the boot: an empty list, a
// forced index outside the list or a scheme that lists a material twice keep the current look
// (no scheme), and an interval below 1 under level progression keeps the first scheme for every
// level. `problem` explains each fallback for the log.
#include <string>

#include "game/app/configs/ColorSchemesConfig.h"

namespace tarnwick {

struct ColorSchemeChoice {
    enum class Kind { None, Index, Random };
    Kind kind = Kind::None;
    int index = -1;
    std::string problem;
};

ColorSchemeChoice ChooseColorScheme(const ColorSchemesConfig& config, int level);

}  // namespace tarnwick
