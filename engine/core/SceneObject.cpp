/*
 * Runs the life of scene objects and their components: attaching, waking, enabling, moving within
 * the tree and destroying. Hooks can change the very tree being walked, so flags and Ref handles
 * are checked again between calls. Activation goes down the tree component by component, while
 * deactivation and destruction first take a snapshot and then run the hooks. The scene's component
 * index is told along the way, so lookups made inside a hook match the tree. DestroyImmediate and
 * the queued destroy pass share RunDestroyHooks and differ in when the memory is freed.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/ActiveComponentIndex.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
Engine& RunningEngine() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("no engine is running");
    return *engine;
}

// Logs what a hook throws and swallows it, so one failing hook does not keep the remaining
// components from getting theirs.
template <typename F>
void Guarded(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " threw: " + e.what(), &component.GetSceneObject());
    } catch (...) {
        Log::Error(std::string(hook) + " threw an unknown exception", &component.GetSceneObject());
    }
}

}  // namespace

void SceneObject::SetFrameHooks(Behaviour& behaviour, std::uint8_t mask) {
    behaviour._frameHooks = mask;
}

SceneObject::SceneObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {}

SceneObject::~SceneObject() {
    MarkDead();
    // Objects freed without the destroy hooks (a scene going away) still leave the index.
    if (ActiveComponentIndex* index = Index())
        for (auto& c : _components) index->Leave(*c);
}

ActiveComponentIndex* SceneObject::Index() const {
    return _scene ? _scene->_index : nullptr;
}

void SceneObject::RefreshIndex() {
    if (ActiveComponentIndex* index = Index()) index->Refresh(*this);
}

SceneObject* SceneObject::Create(std::string name) {
    return RunningEngine().Scenes().ActiveScene().CreateObject(std::move(name));
}

void SceneObject::Destroy(SceneObject* object) {
    if (!object || !object->IsAlive() || object->_destroyMarked) return;
    // Besides stopping a second queueing, the mark keeps ActivateTree and Attach from waking
    // anything on this object before the destroy pass.
    object->_destroyMarked = true;
    RunningEngine().MarkForDestroy(object);
}

void SceneObject::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->_destroyed) return;
    RunningEngine().MarkForDestroy(component);
}

// Two passes: OnDisable for the enabled behaviours of the whole tree, then OnDestroy for its
// components, parents before children in both. An object already inactive in the hierarchy skips
// the first pass.
bool SceneObject::RunDestroyHooks(SceneObject& object) {
    std::vector<SceneObject*> tree;
    object.CollectTree(tree);
    if (object.ActiveInHierarchy()) {
        std::vector<Ref<Behaviour>> enabled;
        for (auto* o : tree)
            for (auto& c : o->_components)
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_hookEnabled)
                    enabled.emplace_back(b);
        for (auto& b : enabled)
            if (b && b->_hookEnabled) b->GetSceneObject().DisableHook(*b);
    }
    std::vector<Ref<Component>> components;
    for (auto* o : tree) {
        o->_destroyMarked = true;
        for (auto& c : o->_components) components.emplace_back(c.get());
    }
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || c->_destroyed) continue;
        // Set before the hook runs, so an OnDestroy that destroys the same object again finds the
        // flag and no component gets the hook twice.
        c->_destroyed = true;
        if (ActiveComponentIndex* index = c->_sceneObject->Index()) index->Leave(*c);
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            // DisableHook stops routines but not tasks, so a task lives through being disabled and
            // ends here.
            b->StopOwned(b->_routines);
            b->StopOwned(b->_tasks);
        }
        // A component that was only ever on an inactive object had no Awake, and so gets no
        // OnDestroy.
        if (c->_awoken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        if (auto* b = dynamic_cast<Behaviour*>(c)) RunningEngine().Unregister(b);
    }
    return object.IsAlive();
}

void SceneObject::DestroyImmediate(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    if (!RunDestroyHooks(*object)) return;
    auto owned = object->DetachFromOwner();
    owned.reset();
}

void SceneObject::MarkTreeDead() {
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    for (auto* o : tree) {
        for (auto& c : o->_components) c->MarkDead();
        o->MarkDead();
    }
}

void SceneObject::DestroyQueued(const std::vector<Ref<SceneObject>>& objects) {
    // An object whose hooks ran reads dead at once, as if freed; its memory waits for the sweep.
    // A later hook that frees it anyway (DestroyImmediate of an ancestor) shows in `released`.
    struct Leaving {
        SceneObject* object;
        // Shared, so the released flag can still be read when the object's memory is gone.
        std::shared_ptr<LifeToken> life;
    };
    std::vector<Leaving> leaving;
    for (const auto& ref : objects) {
        SceneObject* object = ref.Get();
        // With a parent queued before its child, the child's ref already reads null here and is
        // skipped. With the child first, both enter the list, but the child's components are not
        // given their hooks again.
        if (!object || !RunDestroyHooks(*object)) continue;
        leaving.push_back({object, object->LifeHandle()});
        object->MarkTreeDead();
    }
    std::unordered_set<std::vector<std::unique_ptr<SceneObject>>*> owners;
    for (auto& l : leaving) {
        if (l.life->released) continue;
        l.object->_leavingOwner = true;
        owners.insert(l.object->_parent ? &l.object->_parent->_children : &l.object->_scene->_roots);
    }
    // Release every owner's hold before freeing anything: a leaving object may own another's list.
    for (auto* list : owners) {
        // Compacts in place and keeps sibling order. For A, B, C, D with B and D leaving, A stays,
        // C moves to slot 1, kept ends at 2 and the resize drops the emptied tail.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i]->_leavingOwner) {
                (*list)[i]->_parent = nullptr;
                (*list)[i].release();
            } else {
                if (kept != i) (*list)[kept] = std::move((*list)[i]);
                ++kept;
            }
        }
        list->resize(kept);
    }
    for (auto& l : leaving)
        if (!l.life->released && l.object->_leavingOwner) std::unique_ptr<SceneObject>(l.object).reset();
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    // Only a root sits in a scene's own list, so the whole tree moves even when a child was
    // passed.
    SceneObject* root = object;
    while (root->_parent) root = root->_parent;
    Scene& persistent = RunningEngine().Scenes().PersistentScene();
    if (root->_scene == &persistent) return;
    auto owned = root->DetachFromOwner();
    root->SetSceneRecursive(&persistent);
    persistent._roots.push_back(std::move(owned));
    if (ActiveComponentIndex* index = root->Index()) index->OrderChanged(*root);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    // Under an inactive parent only the flag changes: the object is inactive in the hierarchy
    // before and after, so no hooks are due.
    bool parentActive = !_parent || _parent->ActiveInHierarchy();
    if (!active) {
        if (parentActive) DeactivateTree();
        _activeSelf = false;
        RefreshIndex();
        return;
    }
    _activeSelf = true;
    RefreshIndex();  // Awake and OnEnable already find the tree active
    if (parentActive) ActivateTree();
}

void SceneObject::ActivateTree() {
    // A child that is itself switched off ends the walk for its whole branch, which waits for its
    // own SetActive(true).
    if (!_activeSelf || _destroyMarked) return;
    // Walks by index because Awake or OnEnable may add components and reallocate the vector.
    // Attach has already woken such additions, and the flags below keep them from being woken
    // twice.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        if (!c->_awoken) Awaken(*c);
        // The hook may have switched this object or an ancestor off; the remaining components then
        // wait for the next activation.
        if (!IsAlive() || !ActiveInHierarchy()) return;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && b->_enabled && !b->_hookEnabled && !b->_destroyed)
            EnableHook(*b);
        if (!IsAlive() || !ActiveInHierarchy()) return;
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ActivateTree();
}

void SceneObject::DeactivateTree() {
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    std::vector<Ref<Behaviour>> enabled;
    for (auto* o : tree)
        for (auto& c : o->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_hookEnabled) enabled.emplace_back(b);
    _activeSelf = false;  // OnDisable already sees the object inactive
    RefreshIndex();
    // An earlier OnDisable may have destroyed or disabled a behaviour further down the snapshot,
    // hence the second check.
    for (auto& b : enabled)
        if (b && b->_hookEnabled) b->GetSceneObject().DisableHook(*b);
    // Callers arrive with the flag true. SetParent needs it back, because there only the new
    // parent chain makes the object inactive.
    _activeSelf = true;  // SetActive sets the final value
}

void SceneObject::CollectTree(std::vector<SceneObject*>& out) {
    out.push_back(this);
    for (auto& child : _children) child->CollectTree(out);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_sceneObject = this;
    _components.push_back(std::move(component));
    // Indexed before Awake, so a lookup by type from inside that hook already finds the new
    // component.
    if (ActiveComponentIndex* index = Index(); index && ActiveInHierarchy()) index->Refresh(*this, false);
    // On an inactive object the component stays unawoken until ActivateTree reaches it.
    if (!ActiveInHierarchy() || _destroyMarked) return;
    Awaken(*c);
    if (auto* b = dynamic_cast<Behaviour*>(c);
        b && IsAlive() && b->_enabled && !b->_hookEnabled && !b->_destroyed && ActiveInHierarchy())
        EnableHook(*b);
}

void SceneObject::Awaken(Component& component) {
    // Set before the call, so an Awake that toggles its object's active state does not get called
    // again by the nested ActivateTree.
    component._awoken = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) RunningEngine().Register(b);
    Guarded(component, "Awake", [&] { component.Awake(); });
}

void SceneObject::EnableHook(Behaviour& behaviour) {
    behaviour._hookEnabled = true;
    Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    // An OnEnable that deactivates its own object clears _hookEnabled through DisableHook, and
    // then no start is queued.
    if (behaviour.IsAlive() && behaviour._hookEnabled && !behaviour._started)
        RunningEngine().QueueStart(&behaviour);
}

void SceneObject::DisableHook(Behaviour& behaviour) {
    behaviour._hookEnabled = false;
    Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
    // Comes after the hook, so routines that OnDisable itself starts are stopped too.
    behaviour.StopOwned(behaviour._routines);
}

int SceneObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int from = SiblingIndex();
    if (from < 0) return;
    // Out-of-range positions go to the nearest end: among four siblings, 9 becomes 3 and -2
    // becomes 0.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    // The index means the final position, counted after removal. Moving A to 2 in A, B, C, D
    // leaves B, C, D and then gives B, C, A, D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
    if (ActiveComponentIndex* activeComponents = Index()) activeComponents->OrderChanged(*this);
}

void SceneObject::SetAsLastSibling() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    // From the back: unloading a scene takes its last root each time, so that costs no search.
    auto& list = _parent ? _parent->_children : _scene->_roots;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->get() == this) {
            auto self = std::move(*it);
            // A reverse iterator's base lies one past its element, so the step is needed to erase
            // the right one. For the last of three, base is 3 and the next one's base is 2.
            list.erase(std::next(it).base());
            // The scene pointer stays as it was; SetParent with null relies on it to find the root
            // list.
            _parent = nullptr;
            return self;
        }
    }
    throw std::logic_error("scene object is not owned by its parent or scene");
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent) return;
    // Runs before anything changes, so a refused move leaves the tree as it was. Starting at the
    // new parent itself also refuses an object as its own parent.
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) throw std::invalid_argument("a scene object cannot become its own descendant");
    bool wasActive = ActiveInHierarchy();
    bool willBeActive = _activeSelf && (!parent || parent->ActiveInHierarchy());
    // Hooks run only when the move changes activity, so going between two active parents is
    // silent. OnDisable still sees the old parent.
    if (wasActive && !willBeActive) DeactivateTree();
    auto self = DetachFromOwner();
    if (parent) {
        // The subtree takes the new parent's scene, so moving it below a persistent object carries
        // it across loads.
        SetSceneRecursive(parent->_scene);
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        _scene->_roots.push_back(std::move(self));
    }
    if (ActiveComponentIndex* index = Index()) {
        index->OrderChanged(*this);
        index->Refresh(*this);
    }
    // Last, so Awake and OnEnable find the new parent and an index already up to date.
    if (!wasActive && willBeActive) ActivateTree();
}

}  // namespace engine
