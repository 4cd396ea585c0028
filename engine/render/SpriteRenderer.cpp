/*
 * Turns a sprite into one textured quad: a rectangle in the object's local space, measured from
 * the pivot, is carried through the transform and the camera to screen pixels, then tested against
 * the camera's area and queued on the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"

namespace engine {

bool SpriteRenderer::Draw(DrawList& list, const CameraProjection& camera) const {
    // Having nothing to draw returns true, since false means culled.
    if (!_sprite || _color.a <= 0) return true;
    const Vector2 size = _sprite->WorldSize();
    const Vector2 pivot = _sprite->Pivot();
    // A width of 4 with a pivot of 0.25 spans -1 to 3.
    float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    // Swapped ends mirror the image while it still covers the same area.
    if (_flipX) std::swap(x0, x1);
    if (_flipY) std::swap(y0, y1);
    // The object's transform is affine: three points give all four corners.
    const Transform& t = GetTransform();
    const Vector2 origin = camera.ToScreen(t.TransformPoint({0, 0, 0}));
    const Vector2 ax = camera.ToScreen(t.TransformPoint({1, 0, 0})) - origin;
    const Vector2 ay = camera.ToScreen(t.TransformPoint({0, 1, 0})) - origin;
    auto screen = [&](float x, float y) { return origin + ax * x + ay * y; };
    const Quad q{{screen(x0, y0), screen(x0, y1), screen(x1, y1), screen(x1, y0)}};
    if (!q.Bounds().Overlaps(camera.Area())) return false;
    list.Image(*_sprite->GetTexture(), _sprite->GetRect(), q, _color);
    return true;
}

}  // namespace engine
