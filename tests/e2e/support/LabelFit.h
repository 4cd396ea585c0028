#pragma once
// A check for screens: every active label whose laid-out text does not fit its rectangle, in
// width or in height. Run it on a running scene (the main screen, an opened panel) and expect
// an empty answer; each entry names the label by its path so the fault can be found.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace testing_support {

struct LabelOverflow {
    std::string path;  // names of the objects from the canvas down to the label
    std::string text;
    engine::Vector2 laidOut;
    engine::Vector2 rect;
};

// Every active, non-empty label of the running scenes that overflows its rect. When no font can
// be found, one entry says so: without a font nothing can be measured.
std::vector<LabelOverflow> OverflowingLabels();

// One line per entry, for a failure message.
std::string Describe(const std::vector<LabelOverflow>& overflows);

}  // namespace testing_support
