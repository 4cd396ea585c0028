#pragma once
// Small value types of the layout groups: padding, the two axes, and the three sizes an element
// asks for along one axis.
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Axis 0 is horizontal (measured from the left), axis 1 vertical (measured from the top).
enum class LayoutAxis { Horizontal = 0, Vertical = 1 };

// What an element asks for along one axis: never less than `min`, `preferred` when there is
// room, and a share of what is left over in proportion to `flexible`.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    bool operator==(const LayoutSizes&) const = default;
};

}  // namespace engine
