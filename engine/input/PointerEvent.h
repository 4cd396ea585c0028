#pragma once
// One raw pointer change: a press, a move or a release of the mouse or of a finger.
// Positions are screen pixels with the origin at the lower-left corner, y up.
#include "engine/math/Vector2.h"

namespace engine {

enum class PointerEventKind { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Down;
    int pointerId = 0;  // 0 is the mouse; fingers count from 1
    Vector2 position{};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
