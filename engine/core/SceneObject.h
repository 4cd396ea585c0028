#pragma once
// A node of a scene: name, active flag, layer, tag, parent and ordered children, one transform,
// and components in attach order. Objects are owned by their scene (roots) or their parent.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class ActiveComponentIndex;
class Scene;
class Behaviour;

class SceneObject final : public Object {
public:
    // Creates a root object in the current engine's active scene.
    static SceneObject* Create(std::string name = "SceneObject");
    // Marks for destruction at the end of the frame; DestroyImmediate acts at once.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(SceneObject* object);
    // Keeps a root (or the root of the given object's tree) across scene loads.
    static void DontDestroyOnLoad(SceneObject* object);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    SceneObject* Parent() const { return _parent; }
    // Moves under a new parent (null: to the roots of its scene), keeping its local placement.
    void SetParent(SceneObject* parent);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(std::size_t index) const { return _children.at(index).get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    SceneObject* FindChild(const std::string& name) const;
    Scene* GetScene() const { return _scene; }
    bool IsMarkedForDestroy() const { return _destroyMarked; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->_addedAsId = ComponentTypeIdOf<T>();
        if constexpr (std::is_base_of_v<Behaviour, T>) SetFrameHooks(*raw, FrameHooksOf<T>());
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = As<T>(*c)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = As<T>(*c)) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    // A final class is told by the id it was added as; only a base class needs the RTTI cast.
    template <typename T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T>)
            return static_cast<const Component&>(c)._addedAsId == ComponentTypeIdOf<T>() ? static_cast<T*>(&c)
                                                                                         : nullptr;
        else
            return dynamic_cast<T*>(&c);
    }

    // Bit 1: FixedUpdate, 2: Update, 4: LateUpdate. A hook the class cannot name (it is
    // redeclared non-publicly below Behaviour) counts as overridden.
    template <typename T>
    static constexpr std::uint8_t FrameHooksOf() {
        std::uint8_t mask = 0;
        if constexpr (requires { &T::FixedUpdate; }) {
            if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= 1;
        } else {
            mask |= 1;
        }
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= 2;
        } else {
            mask |= 2;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= 4;
        } else {
            mask |= 4;
        }
        return mask;
    }
    static void SetFrameHooks(Behaviour& behaviour, std::uint8_t mask);

    friend class Scene;
    friend class Engine;
    friend class Behaviour;
    friend class ActiveComponentIndex;
    SceneObject(std::string name, Scene* scene);
    ActiveComponentIndex* Index() const;
    void RefreshIndex();

    // The frame's destroy pass: each object's tree runs its hooks in queue order, then every one
    // leaves its owner in one sweep per owner list, so N objects cost O(N), not N searches.
    static void DestroyQueued(const std::vector<Ref<SceneObject>>& objects);
    // Disable and destroy hooks of the whole tree; false when the object is gone after them.
    static bool RunDestroyHooks(SceneObject& object);
    // Refs to the tree's objects and components read null from here on.
    void MarkTreeDead();

    void Attach(std::unique_ptr<Component> component);
    void Awaken(Component& component);
    void EnableHook(Behaviour& behaviour);
    void DisableHook(Behaviour& behaviour);
    void ActivateTree();    // after becoming active in the hierarchy
    void DeactivateTree();  // before becoming inactive in the hierarchy
    void CollectTree(std::vector<SceneObject*>& out);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromOwner();
    void AdoptInto(std::unique_ptr<SceneObject> self, SceneObject* parent, Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyMarked = false;
    bool _leavingOwner = false;  // dead, awaiting the destroy pass's sweep of its owner list
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform{*this};
};

}  // namespace engine
