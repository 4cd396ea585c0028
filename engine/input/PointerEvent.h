#pragma once
// One raw pointer change: a press, a move, a release of the mouse or of a finger, or a turn of
// the mouse wheel. Positions are screen pixels with the origin at the lower-left corner, y up.
#include "engine/math/Vector2.h"

namespace engine {

enum class PointerEventKind { Down, Move, Up, Cancel, Scroll };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Down;
    int pointerId = 0;  // 0 is the mouse; fingers count from 1
    Vector2 position{};
    // Wheel steps of a Scroll event: y > 0 turned away from the user, x > 0 tilted right.
    Vector2 scrollDelta{};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
