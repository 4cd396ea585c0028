#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(GetSceneObject());
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetSceneObject());
}

bool Graphic::HitTest(Vector2 screen) const {
    return GetRectTransform().ContainsScreenPoint(screen);
}

}  // namespace engine
