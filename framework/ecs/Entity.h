#pragma once
// An ECS entity: the behaviour that gathers the ECS components of one scene object. Its mask
// has bit `id` set while a component whose exact type has that id is enabled on it; the world
// tests the mask against the archetypes once a frame when it changed.
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/bases/MBWithLog.h"
#include "framework/ecs/BitSet.h"

namespace quillon {

class EntityComponentBase;

class Entity : public MBWithLog {
public:
    // The component recorded under exactly T, or null.
    template <typename T>
    T* EComponent() const {
        return static_cast<T*>(Recorded(typeid(T)));
    }
    // The recorded T, or a new T added to this scene object and recorded once.
    template <typename T>
    T* AddEComponent() {
        if (T* existing = EComponent<T>()) return existing;
        T* added = GetSceneObject().AddComponent<T>();
        if (!Recorded(typeid(T))) ListComponent(*added);
        return added;
    }
    template <typename T>
    void EnableComponent() {
        AddEComponent<T>()->Enable();
    }
    template <typename T>
    void DisableComponent() {
        if (T* component = EComponent<T>()) component->Disable();
    }

    const BitSet& ComponentsBitSet() const { return _componentsBitSet; }
    bool NeedToUpdateRegistration() const { return _needToUpdateRegistration; }
    void SetNeedToUpdateRegistration(bool value) { _needToUpdateRegistration = value; }

    // Framework side, called by the components' hooks.
    void ListComponent(EntityComponentBase& component);
    void UnlistComponent(EntityComponentBase& component);
    void AddComponent(EntityComponentBase& component);
    void RemoveComponent(EntityComponentBase& component);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EntityComponentBase* Recorded(const std::type_info& type) const;
    void FlagForUpdate();

    BitSet _componentsBitSet;
    std::unordered_map<std::type_index, engine::Ref<EntityComponentBase>> _allComponents;
    bool _needToUpdateRegistration = false;
};

}  // namespace quillon
