/*
 * Builds UI objects in code, each on the UI layer and with a rect transform. The sized overload
 * and CreateCanvas both start from the plain CreateUIObject and add to its result.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SceneObject* CreateUIObject(const std::string& name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLayer(UILayer);
    if (parent) o->SetParent(parent);
    // The parent is set before the rect transform is asked for; the returned reference is not
    // needed here.
    RectTransform::Of(*o);
    return o;
}

SceneObject* CreateUIObject(const std::string& name, SceneObject* parent, Vector2 anchoredPosition,
                            Vector2 size) {
    SceneObject* o = CreateUIObject(name, parent);
    auto& rt = RectTransform::Of(*o);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchoredPosition);
    return o;
}

SceneObject* CreateCanvas(const std::string& name, int sortingOrder) {
    SceneObject* o = CreateUIObject(name, nullptr);
    o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    o->AddComponent<CanvasScaler>();
    // CollectUIGraphics marks graphics as hittable only under a canvas with an enabled raycaster,
    // so this lets the canvas take taps.
    o->AddComponent<GraphicRaycaster>();
    return o;
}

}  // namespace engine
