#pragma once
// What the gesture logic reads from the world: the two game clocks and the screen size. The
// manager answers from the engine; tests script it.
#include "engine/math/Vector2.h"

namespace quillon {

class MInputEnvironment {
public:
    virtual ~MInputEnvironment() = default;
    virtual double UnscaledTime() const = 0;
    virtual double ScaledTime() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
};

// One pointer event as the gestures take it: where the pointer is, and how far it moved since
// the previous frame.
struct MInputPointerData {
    engine::Vector2 position{};
    engine::Vector2 delta{};
};

}  // namespace quillon
