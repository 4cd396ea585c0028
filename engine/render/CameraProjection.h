#pragma once
// A camera's world-to-screen mapping for one draw pass: an orthographic camera's projection is
// affine, so it is worked out once from the camera and applied to every sprite corner without
// asking for the screen again. `Area` is the part of the output the camera draws to.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

class CameraProjection {
public:
    static CameraProjection Of(const Camera& camera, int outputWidth, int outputHeight);

    Vector2 ToScreen(Vector3 world) const {
        return {_origin.x + _x.x * world.x + _y.x * world.y + _z.x * world.z,
                _origin.y + _x.y * world.x + _y.y * world.y + _z.y * world.z};
    }
    const Rect& Area() const { return _area; }

private:
    Vector2 _origin, _x, _y, _z;
    Rect _area;
};

}  // namespace engine
