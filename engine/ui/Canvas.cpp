/*
 * Tells root canvases from nested ones by walking up the parents, and fits the roots to the
 * screen. Layout settles the scale factor first, because the rect's size is divided by it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    RectTransform::Of(GetSceneObject());
    EventSystem::Ensure();
}

std::vector<Canvas*> Canvas::ActiveRoots() {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    std::vector<Canvas*> roots = engine->Scenes().FindAllActiveOfType<Canvas>();
    std::erase_if(roots, [](const Canvas* c) { return !c->IsRootCanvas(); });
    return roots;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent; the object's own canvas would make every canvas count as nested.
    for (SceneObject* p = GetSceneObject().Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Layout() {
    if (!IsRootCanvas()) return;
    if (auto* scaler = GetSceneObject().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        SetScaleFactor(scaler->ComputeScaleFactor(float(Screen::Width()), float(Screen::Height())));
    const float w = float(Screen::Width()), h = float(Screen::Height());
    RectTransform& rt = RectTransform::Of(GetSceneObject());
    rt.SetPivot({0.5f, 0.5f});
    // On a 1440x2560 screen at factor 2 the rect is 720x1280 units, centred at (720, 1280).
    rt.Drive({w / _scaleFactor, h / _scaleFactor}, {w / 2, h / 2, 0}, _scaleFactor);
}

}  // namespace engine
