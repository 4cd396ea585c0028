#include "engine/core/ActiveComponentIndex.h"

#include <algorithm>
#include <climits>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// Where a component stands in the walk over the loaded scenes: the scene's place, the sibling
// index of every object from its root down, then its place among its object's components. The
// last entry sorts below any child index, so an object's components come before its children's.
std::vector<int> TreePosition(const Component& c, const std::vector<Scene*>& scenes) {
    const SceneObject& owner = c.GetSceneObject();
    std::vector<int> path;
    const auto& components = owner.Components();
    int slot = 0;
    while (slot < static_cast<int>(components.size()) && components[slot].get() != &c) ++slot;
    path.push_back(INT_MIN + slot);
    for (const SceneObject* o = &owner; o; o = o->Parent()) path.push_back(o->SiblingIndex());
    const auto scene = std::find(scenes.begin(), scenes.end(), owner.GetScene());
    path.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

ActiveComponentIndex::~ActiveComponentIndex() = default;

bool ActiveComponentIndex::TypeList::Holds(Component& c) {
    if (!cast) return c.ClassId() == type;
    auto [it, fresh] = classes.try_emplace(c.ClassId(), false);
    if (fresh) it->second = cast(c);
    return it->second;
}

ActiveComponentIndex::TypeList& ActiveComponentIndex::AddList(ComponentTypeId type, Cast cast) {
    auto list = std::make_unique<TypeList>();
    list->type = type;
    list->cast = cast;
    // The one whole-scene walk of this type: from here on the list follows every change.
    std::vector<SceneObject*> tree;
    for (Scene* scene : _scenes.LoadedScenes())
        for (auto& root : scene->Roots()) root->CollectTree(tree);
    for (SceneObject* o : tree)
        for (auto& c : o->Components())
            if (c->_indexed && list->Holds(*c)) list->members.push_back(c.get());
    _lists.push_back(std::move(list));
    return *_lists.back();
}

const std::vector<Component*>& ActiveComponentIndex::Sorted(TypeList& list) {
    if (list.sorted && list.sortedPrefix == list.members.size()) return list.members;
    const std::vector<Scene*> scenes = _scenes.LoadedScenes();
    // A few that joined a sorted list (a pooled label shown) go to their places by binary search.
    constexpr std::size_t FewJoined = 16;
    if (list.sorted && list.members.size() - list.sortedPrefix <= FewJoined) {
        for (; list.sortedPrefix < list.members.size(); ++list.sortedPrefix) {
            const std::vector<int> key = TreePosition(*list.members[list.sortedPrefix], scenes);
            std::size_t low = 0, high = list.sortedPrefix;
            while (low < high) {
                const std::size_t mid = (low + high) / 2;
                if (TreePosition(*list.members[mid], scenes) < key)
                    low = mid + 1;
                else
                    high = mid;
            }
            std::rotate(list.members.begin() + std::ptrdiff_t(low),
                        list.members.begin() + std::ptrdiff_t(list.sortedPrefix),
                        list.members.begin() + std::ptrdiff_t(list.sortedPrefix) + 1);
        }
        return list.members;
    }
    std::vector<std::pair<std::vector<int>, Component*>> keyed;
    keyed.reserve(list.members.size());
    for (Component* c : list.members) keyed.emplace_back(TreePosition(*c, scenes), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) list.members[i] = keyed[i].second;
    list.sorted = true;
    list.sortedPrefix = list.members.size();
    return list.members;
}

void ActiveComponentIndex::Enter(Component& component) {
    component._indexed = true;
    for (auto& list : _lists)
        if (list->Holds(component)) list->members.push_back(&component);
}

void ActiveComponentIndex::Leave(Component& component) {
    if (!component._indexed) return;
    component._indexed = false;
    // Erasing keeps the rest in order, so a list that was sorted stays sorted.
    for (auto& list : _lists) {
        if (!list->Holds(component)) continue;
        const auto at = std::find(list->members.begin(), list->members.end(), &component);
        if (at == list->members.end()) continue;
        if (std::size_t(at - list->members.begin()) < list->sortedPrefix) --list->sortedPrefix;
        list->members.erase(at);
    }
}

void ActiveComponentIndex::OrderChanged(SceneObject& moved) {
    // Members outside the moved tree keep their order among themselves; only lists that hold
    // one of its components can be out of order.
    std::vector<SceneObject*> tree;
    moved.CollectTree(tree);
    for (SceneObject* o : tree)
        for (auto& c : o->Components())
            if (c->_indexed)
                for (auto& list : _lists)
                    if (list->sorted && list->Holds(*c)) list->sorted = false;
}

void ActiveComponentIndex::Refresh(SceneObject& tree, bool withChildren) {
    RefreshTree(tree, !tree.Parent() || tree.Parent()->ActiveInHierarchy(), withChildren);
}

void ActiveComponentIndex::RefreshTree(SceneObject& o, bool parentActive, bool withChildren) {
    const bool active = parentActive && o.ActiveSelf();
    for (auto& c : o.Components()) {
        const bool wanted = active && !c->_destroyed;
        if (wanted && !c->_indexed)
            Enter(*c);
        else if (!wanted && c->_indexed)
            Leave(*c);
    }
    if (withChildren)
        for (auto& child : o.Children()) RefreshTree(*child, active, true);
}

}  // namespace engine
