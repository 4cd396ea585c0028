/*
 * Flattens the active canvas trees into one list in drawing order. Root canvases are put in tree
 * order, then stably sorted by sorting order, laid out and walked depth first. The walk carries
 * alpha, clip and raycast state down to each graphic, so an entry can be used without looking at
 * its parents again.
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
// Passed by value, so what an object changes reaches its descendants but not its siblings.
struct WalkState {
    float alpha = 1;
    bool blocks = true;
    bool raycastable = false;
    bool clipped = false;
    Rect clip;
    float scale = 1;
};

// Where an object stands in the tree walk over the loaded scenes: the scene's place, then the
// sibling index of every object from its root down.
std::vector<int> TreePosition(const SceneObject& o, const std::vector<Scene*>& scenes) {
    // Built from the object up to its root and then reversed. The second child of the first root
    // in the third scene gets {2, 0, 1}.
    std::vector<int> path;
    for (const SceneObject* it = &o; it; it = it->Parent()) path.push_back(it->SiblingIndex());
    const auto scene = std::find(scenes.begin(), scenes.end(), o.GetScene());
    path.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// The active root canvases in tree order: the first canvas met on every path down the tree.
std::vector<Canvas*> FindRootCanvases(const std::vector<Scene*>& scenes) {
    std::vector<std::pair<std::vector<int>, Canvas*>> found;
    for (Canvas* canvas : Canvas::All()) {
        const SceneObject& o = canvas->GetSceneObject();
        if (!o.ActiveInHierarchy() || !canvas->IsRootCanvas()) continue;
        // A scene outside the list has no place to sort by, so its canvases are left out.
        if (std::find(scenes.begin(), scenes.end(), o.GetScene()) == scenes.end()) continue;
        found.emplace_back(TreePosition(o, scenes), canvas);
    }
    // Paths compare element by element: {0, 2} comes before {0, 2, 1}, and both come before {1,
    // 0}.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> roots;
    for (auto& [position, canvas] : found) roots.push_back(canvas);
    return roots;
}

void Walk(SceneObject& o, WalkState state, std::vector<UIGraphicEntry>& out) {
    if (!o.ActiveSelf()) return;
    if (auto* canvas = o.GetComponent<Canvas>()) {
        // A disabled canvas hides its whole subtree, not just its own graphics.
        if (!canvas->Enabled()) return;
        auto* raycaster = o.GetComponent<GraphicRaycaster>();
        // A nested canvas replaces the inherited value: without an enabled raycaster of its own,
        // nothing below it can be hit, whatever the root canvas has.
        state.raycastable = raycaster && raycaster->Enabled();
    }
    for (auto* group : o.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Under a parent alpha of 0.5, a group with 0.8 gives 0.4, but gives 0.8 when it ignores
        // its parents. The same choice decides whether a parent's raycast block still counts.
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
        // Nested masks can only narrow the clip. The first one sets it, since the default rect
        // means nothing while clipped is false.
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
    std::vector<Canvas*> roots = FindRootCanvases(engine->Scenes().LoadedScenes());
    // Stable, so canvases with equal sorting orders keep their tree order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* canvas : roots) {
        if (!canvas->Enabled()) continue;
        // Layout comes before the scale and the world rects are read, as the walk relies on both.
        canvas->Layout();
        WalkState state;
        state.scale = canvas->ScaleFactor();
        Walk(canvas->GetSceneObject(), state, out);
    }
    return out;
}

}  // namespace engine
