#pragma once
// The components of the loaded scenes that are active (their object active in the hierarchy, not
// destroyed), kept per queried type the way the ECS keeps its component lists: a type's list is
// filled by one walk the first time it is asked for, then follows every attach, activation,
// deactivation and destruction, so asking again costs a copy, not a search of the whole scene.
// Lists answer in tree order (the active scene first, then parents before children, siblings in
// order); a member that joins is put in its place, and a list sorts again only when part of the
// tree that holds its members moved.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentTypeId.h"

namespace engine {

class SceneManager;
class SceneObject;

class ActiveComponentIndex {
public:
    // The manager's loaded scenes, in the order their trees are walked.
    explicit ActiveComponentIndex(SceneManager& scenes) : _scenes(scenes) {}
    ~ActiveComponentIndex();
    ActiveComponentIndex(const ActiveComponentIndex&) = delete;
    ActiveComponentIndex& operator=(const ActiveComponentIndex&) = delete;

    template <typename T>
    std::vector<T*> AllOfType() {
        const std::vector<Component*>& members = Sorted(ListOf<T>());
        std::vector<T*> out;
        out.reserve(members.size());
        for (Component* c : members) out.push_back(static_cast<T*>(c));
        return out;
    }
    template <typename T>
    T* FirstOfType() {
        const std::vector<Component*>& members = Sorted(ListOf<T>());
        return members.empty() ? nullptr : static_cast<T*>(members.front());
    }

    // Brings the tree's components up to date with their objects' state now; cheap when nothing
    // changed, so callers run it after anything that may have changed activity or destruction.
    void Refresh(SceneObject& tree, bool withChildren = true);
    // A component that was destroyed or is being freed leaves every list.
    void Leave(Component& component);
    // The tree moved (new parent, sibling index or scene): the lists holding its components sort
    // again before they answer.
    void OrderChanged(SceneObject& moved);

private:
    using Cast = bool (*)(Component&);
    struct TypeList {
        ComponentTypeId type;
        // A final class is matched by its id alone; a base class asks the cast once per class
        // (by the id it was added as) and remembers the answer.
        Cast cast = nullptr;
        std::unordered_map<ComponentTypeId, bool> classes;
        std::vector<Component*> members;
        bool sorted = false;
        std::size_t sortedPrefix = 0;  // when sorted: members before this are in order, the rest joined since
        bool Holds(Component& c);
    };
    template <typename T>
    TypeList& ListOf() {
        const ComponentTypeId type = ComponentTypeIdOf<T>();
        for (auto& list : _lists)
            if (list->type == type) return *list;
        Cast cast = nullptr;
        if constexpr (std::is_same_v<T, Component>)
            cast = [](Component&) { return true; };
        else if constexpr (!std::is_final_v<T>)
            cast = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
        return AddList(type, cast);
    }
    TypeList& AddList(ComponentTypeId type, Cast cast);
    const std::vector<Component*>& Sorted(TypeList& list);
    void Enter(Component& component);
    void RefreshTree(SceneObject& o, bool parentActive, bool withChildren);

    SceneManager& _scenes;
    std::vector<std::unique_ptr<TypeList>> _lists;
};

}  // namespace engine
