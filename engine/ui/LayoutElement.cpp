/*
 * Overlays an element's sizes on a base one by one: with only preferred set to 50, {10, 20, 0}
 * becomes {10, 50, 0}.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Awake() {
    RectTransform::Of(GetSceneObject());
}

LayoutSizes LayoutElement::Apply(LayoutAxis axis, LayoutSizes base) const {
    const int a = int(axis);
    if (_min[a] >= 0) base.min = _min[a];
    if (_preferred[a] >= 0) base.preferred = _preferred[a];
    if (_flexible[a] >= 0) base.flexible = _flexible[a];
    return base;
}

}  // namespace engine
