#pragma once
// What the event system knows about one pointer while it is pressed, moved and released.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};  // wheel steps of the current scroll event
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    Ref<SceneObject> pointerCurrentRaycast;  // the topmost target under the pointer now
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;  // the object that took the press
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    bool pressed = false;

    void Use() { used = true; }
};

}  // namespace engine
