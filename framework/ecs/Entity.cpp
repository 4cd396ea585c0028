/*
 * Records components twice: a map by exact type holds those that exist, and a bit mask marks those
 * that are enabled. Components list themselves on creation and set or clear their bit on enable
 * and disable. A bit change only raises flags here and on the world, so archetypes are matched
 * later, not inside the call.
 */
#include "framework/ecs/Entity.h"

#include <stdexcept>

#include "framework/ecs/EcsWorld.h"
#include "framework/ecs/EntityComponentBase.h"

namespace quillon {

EntityComponentBase* Entity::Recorded(const std::type_info& type) const {
    auto it = _allComponents.find(std::type_index(type));
    return it == _allComponents.end() ? nullptr : it->second.Get();
}

void Entity::ListComponent(EntityComponentBase& component) {
    // An existing entry is left untouched by try_emplace, which separates a new type, the same
    // component listed again (harmless), and a second component of that type, accepted only if the
    // first is gone.
    auto [it, added] = _allComponents.try_emplace(std::type_index(typeid(component)), &component);
    if (added || it->second.Get() == &component) return;
    if (!it->second) {
        it->second = &component;  // the earlier one is gone
        return;
    }
    throw std::invalid_argument("component: this entity already has a component of type " +
                                ShortTypeName(typeid(component)));
}

void Entity::UnlistComponent(EntityComponentBase& component) {
    auto it = _allComponents.find(std::type_index(typeid(component)));
    // An entry that meanwhile belongs to another live component of this type stays.
    if (it != _allComponents.end() && (it->second.Get() == &component || !it->second))
        _allComponents.erase(it);
}

void Entity::FlagForUpdate() {
    _needToUpdateRegistration = true;
    if (EcsWorld* world = EcsWorld::Available()) world->SetNeedToUpdateEntitiesRegistration();
}

void Entity::AddComponent(EntityComponentBase& component) {
    // The component's Awake must have run: until then its id is -1.
    _componentsBitSet.SetBit(component.TypeId());
    FlagForUpdate();
}

void Entity::RemoveComponent(EntityComponentBase& component) {
    _componentsBitSet.ClearBit(component.TypeId());
    FlagForUpdate();
}

void Entity::OnEnable() {
    EcsWorld* world = EcsWorld::Available();
    if (!world) return;
    // The mask was emptied when the entity was disabled; components that stayed enabled meanwhile
    // still count, so an entity switched off and on by itself rejoins its archetypes.
    _componentsBitSet.ClearAll();
    // If ids 2 and 5 are recorded and 5 was disabled while the entity was off, the rebuilt mask
    // holds only 2.
    for (auto& [type, ref] : _allComponents)
        if (EntityComponentBase* component = ref.Get(); component && component->IsRegisteredWithEntity())
            _componentsBitSet.SetBit(component->TypeId());
    world->RegisterEntity(this);
    FlagForUpdate();
}

void Entity::OnDisable() {
    EcsWorld* world = EcsWorld::Available();
    if (!world) return;
    _componentsBitSet.ClearAll();
    world->UnregisterEntity(this);
}

}  // namespace quillon
