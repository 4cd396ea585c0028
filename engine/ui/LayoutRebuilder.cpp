#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
// A disabled group counts as none, so it also ends the chain that LayoutRoot climbs.
LayoutGroup* EnabledGroup(const SceneObject& o) {
    auto* group = o.GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

ContentSizeFitter* EnabledFitter(const SceneObject& o) {
    auto* fitter = o.GetComponent<ContentSizeFitter>();
    return fitter && fitter->Enabled() ? fitter : nullptr;
}

// The top of the unbroken chain of groups above `o`: a change to `o` can move everything in it.
SceneObject& LayoutRoot(SceneObject& o) {
    // The object itself need not have a group: for a label in a row group inside a panel group,
    // the climb ends at the panel when nothing above that has an enabled group.
    SceneObject* root = &o;
    while (root->Parent() && EnabledGroup(*root->Parent())) root = root->Parent();
    return *root;
}

// Children go first because a group reads its children's totals. Objects without a group are
// walked through too, so groups further down are still reached.
void CalculateSizes(SceneObject& o, LayoutAxis axis) {
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* child = o.Child(i); child->ActiveSelf()) CalculateSizes(*child, axis);
    if (LayoutGroup* group = EnabledGroup(o)) group->CalculateLayout(axis);
    // The fitter comes after the group on the same object, so the group's totals for this axis are
    // already fresh.
    if (ContentSizeFitter* fitter = EnabledFitter(o)) fitter->Apply(axis);
}

void PlaceChildren(SceneObject& o, LayoutAxis axis) {
    // The group places its children before the walk goes down, since each child's own group
    // divides the size it has just been given.
    if (LayoutGroup* group = EnabledGroup(o)) group->SetLayout(axis);
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* child = o.Child(i); child->ActiveSelf()) PlaceChildren(*child, axis);
}

bool IsWithin(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

LayoutRebuilder::LayoutRebuilder() {
    // Before the frame is drawn (order 0 draws).
    if (Engine* engine = Engine::Current())
        _hook = engine->AddHook(
            Phase::Render, [this] { Run(); }, -200);
}

void LayoutRebuilder::Register(LayoutController* controller) {
    auto* self = Engine::CurrentScoped<LayoutRebuilder>();
    if (!self || !controller) return;
    // A controller is listed once, however often it registers.
    for (auto& c : self->_controllers)
        if (c.Get() == controller) return;
    self->_controllers.emplace_back(controller);
}

void LayoutRebuilder::Unregister(LayoutController* controller) {
    auto* self = Engine::CurrentScoped<LayoutRebuilder>();
    if (!self) return;
    // What the group above counted on may have changed: it looks again.
    if (SceneObject* parent = controller->GetSceneObject().Parent())
        if (LayoutGroup* group = EnabledGroup(*parent)) group->SetDirty();
    // Entries whose controller is gone are dropped along with this one.
    std::erase_if(self->_controllers,
                  [controller](const Ref<LayoutController>& c) { return !c || c.Get() == controller; });
}

void LayoutRebuilder::RebuildNow() {
    if (auto* self = Engine::CurrentScoped<LayoutRebuilder>()) self->Run();
}

// Leaves dirty flags and stored signatures alone; only Run refreshes them, so a dirty controller
// laid out here is still laid out again in the next pass.
void LayoutRebuilder::Rebuild(SceneObject& root) {
    for (LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        CalculateSizes(root, axis);
        PlaceChildren(root, axis);
    }
}

void LayoutRebuilder::Run() {
    if (_running) return;  // a controller's change made during the pass waits for the next one
    _running = true;
    std::erase_if(_controllers, [](const Ref<LayoutController>& c) { return !c; });
    // Root canvases take the screen's size first, so the groups under them see it this frame.
    if (!_controllers.empty())
        for (Canvas* canvas : Canvas::ActiveRoots())
            if (canvas->Enabled()) canvas->Layout();
    std::vector<SceneObject*> roots;
    for (auto& ref : _controllers) {
        LayoutController* c = ref.Get();
        if (!c->IsActiveAndEnabled()) continue;
        if (!c->_dirty && c->Signature() == c->_signature) continue;
        SceneObject& root = LayoutRoot(c->GetSceneObject());
        if (std::find(roots.begin(), roots.end(), &root) == roots.end()) roots.push_back(&root);
    }
    // A root inside another root is laid out with it.
    std::vector<SceneObject*> outer;
    for (SceneObject* r : roots)
        if (std::none_of(roots.begin(), roots.end(),
                         [r](SceneObject* o) { return o != r && IsWithin(r, o); }))
            outer.push_back(r);
    for (SceneObject* r : outer) Rebuild(*r);
    if (!outer.empty())
        for (auto& ref : _controllers)
            if (LayoutController* c = ref.Get(); c && c->IsActiveAndEnabled()) {
                c->_signature = c->Signature();
                c->_dirty = false;
            }
    _running = false;
}

}  // namespace engine
