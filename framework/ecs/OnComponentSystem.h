#pragma once
// An entity system that also keeps the T component of each registered entity. Kept for old
// systems; new ones derive from OnEntitySystem.
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ecs/EcsReadOnlyList.h"
#include "framework/ecs/OnEntitySystem.h"

namespace quillon {

template <typename T>
class [[deprecated("OnComponentSystem is obsolete. Use OnEntitySystem instead.")]] OnComponentSystem
    : public OnEntitySystem {
public:
    const EcsReadOnlyList<T*>& AffectedComponents() const {
        return _affectedComponents;
    }

protected:
    // Unregistered is called with null when the entity's T was destroyed before it left.
    virtual void OnComponentRegistered(T * /*component*/) {}
    virtual void OnComponentUnregistered(T * /*component*/) {}

    void OnEnable() override {
        ForgetAll();
        OnEntitySystem::OnEnable();
    }
    void OnDisable() override {
        ForgetAll();
        OnEntitySystem::OnDisable();
    }
    void OnEntityRegistered(Entity & entity) override {
        T* component = entity.EComponent<T>();
        if (!component) return;
        OnComponentRegistered(component);
        _affectedComponents.Add(component);
        _broughtBy[&entity] = Brought{engine::Ref<T>(component), component};
    }
    void OnEntityUnregistered(Entity & entity) override {
        // The entity may no longer find its T: take out the one it brought.
        auto it = _broughtBy.find(&entity);
        if (it == _broughtBy.end()) return;
        Brought brought = it->second;
        _broughtBy.erase(it);
        _affectedComponents.Remove(brought.raw);
        OnComponentUnregistered(brought.ref.Get());
    }
    std::vector<const std::type_info*> AdditionalRequiredComponents() const override {
        return {&typeid(T)};
    }

private:
    struct Brought {
        engine::Ref<T> ref;
        T* raw = nullptr;  // compared only, never read through
    };
    void ForgetAll() {
        _affectedComponents.Clear();
        _broughtBy.clear();
    }

    EcsReadOnlyList<T*> _affectedComponents{10};
    std::unordered_map<const Entity*, Brought> _broughtBy;
};

}  // namespace quillon
