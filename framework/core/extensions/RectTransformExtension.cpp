/*
 * Derives rectangles and boxes from the world corners of UI elements. The overlap checks combine a
 * world position with an unscaled local size, while the other two methods measure between the
 * corners themselves, so their sizes are not interchangeable.
 */
#include "framework/core/extensions/RectTransformExtension.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"

namespace quillon {

namespace {
engine::Rect CornerRect(const engine::RectTransform& rt) {
    const engine::Vector3 bottomLeft = rt.GetWorldCorners()[0];
    const engine::Rect local = rt.GetRect();
    return {bottomLeft.x, bottomLeft.y, local.width, local.height};
}
}  // namespace

bool RectTransformExtension::CheckOverlap(const engine::RectTransform& source,
                                          const engine::RectTransform& target) {
    return CornerRect(source).Overlaps(CornerRect(target));
}

bool RectTransformExtension::CheckCenterOverlap(const engine::RectTransform& source,
                                                const engine::RectTransform& target) {
    // Brings the layout up to date before the position is read from the transform.
    source.Sync();
    const engine::Vector3 position = source.GetTransform().Position();
    return engine::Rect(position.x, position.y, 1, 1).Overlaps(CornerRect(target));
}

engine::Rect RectTransformExtension::GetWorldRect(const engine::RectTransform& rt, engine::Vector2 scale) {
    const auto corners = rt.GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites. From (10, 20) to (110, 70) with scale (2, 1) the
    // result is at (10, 20), 200 wide and 50 high; the scale leaves the position alone.
    return {corners[0].x, corners[0].y, scale.x * (corners[2].x - corners[0].x),
            scale.y * (corners[2].y - corners[0].y)};
}

engine::Bounds RectTransformExtension::CalculateRelativeRectTransformBounds(
    const engine::RectTransform& source, const engine::Transform& relativeTo) {
    // A UI parent's local position follows its layout only once synced.
    if (auto* rect = relativeTo.Owner().GetComponent<engine::RectTransform>()) rect->Sync();
    // The limits start inverted, so the first corner replaces both. All four corners are
    // converted, because under a relative rotation any of them may be an extreme.
    constexpr float kMax = std::numeric_limits<float>::max();
    engine::Vector3 lo{kMax, kMax, kMax};
    engine::Vector3 hi{-kMax, -kMax, -kMax};
    for (const engine::Vector3& corner : source.GetWorldCorners()) {
        const engine::Vector3 p = relativeTo.InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Starts as a box of no size at the lowest point and grows to reach the highest.
    engine::Bounds box(lo, {});
    box.Encapsulate(hi);
    return box;
}

}  // namespace quillon
