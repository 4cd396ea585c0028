/*
 * Flattens the live canvas trees into one back-to-front list. CollectUIGraphics sorts and lays out
 * the roots, then Walk descends each tree depth first, passing its state by value, so what a node
 * changes reaches its own subtree and not its siblings. Layout has to run before Walk, which reads
 * world rectangles for the clips.
 */
#include "engine/ui/UIGraphics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct WalkState {
    float alpha = 1;
    bool blocks = true;
    // Stays false until a canvas with an enabled raycaster is met.
    bool raycastable = false;
    bool clipped = false;
    Rect clip;
    float scale = 1;
};

void Walk(SceneObject& o, WalkState state, std::vector<UIGraphicEntry>& out) {
    if (!o.ActiveSelf()) return;
    // A nested canvas replaces the inherited flag instead of combining with it: without its own
    // enabled raycaster, nothing below it can be hit.
    if (auto* canvas = o.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        auto* raycaster = o.GetComponent<GraphicRaycaster>();
        state.raycastable = raycaster && raycaster->Enabled();
    }
    for (auto* group : o.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // With 0.5 inherited and 0.5 here, the result is 0.25, or 0.5 when the group ignores its
        // parents.
        if (group->IgnoreParentGroups()) {
            state.alpha = group->Alpha();
            state.blocks = group->BlocksRaycasts();
        } else {
            state.alpha *= group->Alpha();
            state.blocks = state.blocks && group->BlocksRaycasts();
        }
    }
    if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
        const Rect r = RectTransform::Of(o).WorldRect();
        // The first mask is taken whole, because clip holds no real area until clipped is set.
        state.clip = state.clipped ? state.clip.Intersect(r) : r;
        state.clipped = true;
    }
    for (auto* g : o.GetComponents<Graphic>()) {
        if (!g->Enabled()) continue;
        out.push_back({g, state.alpha, state.scale, state.raycastable && state.blocks && g->RaycastTarget(),
                       state.clipped, state.clip});
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), state, out);
}
}  // namespace

std::vector<UIGraphicEntry> CollectUIGraphics() {
    std::vector<UIGraphicEntry> out;
    Engine* engine = Engine::Current();
    if (!engine) return out;
    std::vector<Canvas*> roots = Canvas::ActiveRoots();
    // Stable, so roots of equal order keep the sequence ActiveRoots gave them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* canvas : roots) {
        if (!canvas->Enabled()) continue;
        canvas->Layout();
        WalkState state;
        state.scale = canvas->ScaleFactor();
        Walk(canvas->GetSceneObject(), state, out);
    }
    return out;
}

}  // namespace engine
