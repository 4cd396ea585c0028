/*
 * Converts points between world, viewport and output pixels. World to viewport and viewport to
 * screen are the two base steps, each with its inverse, and the world and screen pair chains them.
 * Output sizes are read from the target or the Screen on each call, so results follow a resize.
 * The z passed through is the depth along the camera's own axis, which lets a point make the round
 * trip.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (Camera* c : engine->Scenes().FindAllActiveOfType<Camera>())
        if (c->Enabled() && c->GetSceneObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

int Camera::PixelWidth() const {
    const float w = _target ? float(_target->Width()) : float(Screen::Width());
    // At least one pixel, so Aspect and the screen conversions never divide by zero.
    return std::max(1, int(std::lround(w * _rect.width)));
}

int Camera::PixelHeight() const {
    const float h = _target ? float(_target->Height()) : float(Screen::Height());
    return std::max(1, int(std::lround(h * _rect.height)));
}

float Camera::Aspect() const {
    return float(PixelWidth()) / float(PixelHeight());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 v = t.Rotation().Inverse() * (world - t.Position());
    // A size of 5 shows 10 units of height; at aspect 1.6 that is 16 of width, so a point 4 units
    // right of the camera lands at x 0.75.
    const float h = 2 * _orthographicSize, w = h * Aspect();
    return {v.x / w + 0.5f, v.y / h + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    const Transform& t = GetTransform();
    const float h = 2 * _orthographicSize, w = h * Aspect();
    const Vector3 local{(vp.x - 0.5f) * w, (vp.y - 0.5f) * h, vp.z};
    return t.Rotation() * local + t.Position();
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    const float outW = _target ? float(_target->Width()) : float(Screen::Width());
    const float outH = _target ? float(_target->Height()) : float(Screen::Height());
    // On an 800 pixel output with a rect of x 0.5 and width 0.5, viewport x 0.5 gives 400 + 200 =
    // 600. ScreenToViewportPoint must use the same offset and size to undo this.
    return {_rect.x * outW + vp.x * float(PixelWidth()), _rect.y * outH + vp.y * float(PixelHeight()), vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const float outW = _target ? float(_target->Width()) : float(Screen::Width());
    const float outH = _target ? float(_target->Height()) : float(Screen::Height());
    return {(s.x - _rect.x * outW) / float(PixelWidth()), (s.y - _rect.y * outH) / float(PixelHeight()), s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
