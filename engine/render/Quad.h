#pragma once
// Four corners in screen space (pixels, origin lower-left, y up): lower-left, upper-left,
// upper-right, lower-right. Everything the renderer draws is placed by one.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Quad {
    Vector2 p[4];
    static Quad FromRect(const Rect& r) {
        return {{{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}}};
    }
    Rect Bounds() const { return Rect::Enclosing(p); }
    // Edges along the screen axes (flips allowed, no rotation).
    bool AxisAligned() const;
};

}  // namespace engine
