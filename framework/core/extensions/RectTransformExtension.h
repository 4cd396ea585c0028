#pragma once
// Rectangles and boxes of UI rect transforms. World corners come bottom-left, top-left,
// top-right, bottom-right; a local rectangle is the size in the object's own units, unscaled.
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace quillon {

class RectTransformExtension {
public:
    // Each rectangle sits at its bottom-left world corner with its unscaled local size.
    static bool CheckOverlap(const engine::RectTransform& source, const engine::RectTransform& target);
    // A 1 x 1 rectangle at `source`'s world position against `target`'s rectangle as above.
    static bool CheckCenterOverlap(const engine::RectTransform& source, const engine::RectTransform& target);
    static engine::Rect GetWorldRect(const engine::RectTransform& rt, engine::Vector2 scale);
    // The box around `source`'s world corners, in `relativeTo`'s local space.
    static engine::Bounds CalculateRelativeRectTransformBounds(const engine::RectTransform& source,
                                                               const engine::Transform& relativeTo);
};

}  // namespace quillon
