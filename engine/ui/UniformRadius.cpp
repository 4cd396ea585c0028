/*
 * Stores a corner radius, with negative values raised to zero, and copies it to the object's image
 * if there is one.
 */
#include "engine/ui/UniformRadius.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void UniformRadius::SetRadius(float radius) {
    _radius = radius < 0 ? 0 : radius;
    Apply();
}

void UniformRadius::Apply() {
    if (auto* image = GetSceneObject().GetComponent<Image>()) image->SetCornerRadius(_radius);
}

}  // namespace engine
