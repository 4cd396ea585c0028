/*
 * Samples the camera's mapping at the world origin and one unit along each axis, which is enough
 * to rebuild an affine map.
 */
#include "engine/render/CameraProjection.h"

#include "engine/render/Camera.h"

namespace engine {

CameraProjection CameraProjection::Of(const Camera& camera, int outputWidth, int outputHeight) {
    CameraProjection p;
    p._origin = Vector2(camera.WorldToScreenPoint({0, 0, 0}));
    // Taking the origin's pixel away leaves the pixels moved per world unit along that axis.
    p._x = Vector2(camera.WorldToScreenPoint({1, 0, 0})) - p._origin;
    p._y = Vector2(camera.WorldToScreenPoint({0, 1, 0})) - p._origin;
    p._z = Vector2(camera.WorldToScreenPoint({0, 0, 1})) - p._origin;
    const Rect vr = camera.ViewportRect();
    p._area = Rect(vr.x * float(outputWidth), vr.y * float(outputHeight), float(camera.PixelWidth()),
                   float(camera.PixelHeight()));
    return p;
}

}  // namespace engine
