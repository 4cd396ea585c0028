#pragma once
// Shorthands for building UI trees in code: objects on the UI layer with a rect transform, and
// a root canvas with a scaler (design resolution 720x1280) and a raycaster.
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;
class RectTransform;

// A child of `parent` (a root when null) with a rect transform.
SceneObject* CreateUIObject(const std::string& name, SceneObject* parent);
// Anchored at the parent's centre with this size and position.
SceneObject* CreateUIObject(const std::string& name, SceneObject* parent, Vector2 anchoredPosition,
                            Vector2 size);
SceneObject* CreateCanvas(const std::string& name, int sortingOrder = 0);

}  // namespace engine
