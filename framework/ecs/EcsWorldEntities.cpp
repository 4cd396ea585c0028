/*
 * Keeps the archetypes in step with the registered entities. Component changes are not applied at
 * once: a flag on the world and one on each entity mark the work, and the end-of-frame check
 * visits only the marked entities. Two paths act immediately: unregistering an entity, and
 * creating an archetype, which is filled from the entities registered so far.
 */
#include "framework/ecs/EcsWorld.h"

namespace quillon {

void EcsWorld::RegisterEntity(Entity* entity) {
    // Registration alone puts the entity in no archetype; that happens in a later check or when an
    // archetype is made.
    _registeredEntities.Add(entity);
}

void EcsWorld::UnregisterEntity(Entity* entity) {
    _registeredEntities.Remove(entity);
    // Forced: a disabled entity leaves every archetype at once and joins none.
    for (std::size_t i = 0; i < _archetypes.size(); ++i)
        if (_archetypes[i]->Contains(entity)) _archetypes[i]->RemoveEntity(entity, true);
    // Its archetypes have just been dealt with, so no pending update is left behind.
    entity->SetNeedToUpdateRegistration(false);
}

void EcsWorld::UpdateEntity(Entity* entity, bool forced) {
    for (std::size_t i = 0; i < _archetypes.size(); ++i) _archetypes[i]->CheckEntityUpdate(entity, forced);
    entity->SetNeedToUpdateRegistration(false);
}

void EcsWorld::CheckEntitiesRegistrationUpdates() {
    if (!_needToUpdateEntitiesRegistration) return;
    // Lowered before the walk, so a request raised while entities are being updated is kept for
    // the next check.
    _needToUpdateEntitiesRegistration = false;
    for (int i = 0; i < _registeredEntities.Count(); ++i) {
        Entity* entity = _registeredEntities[i];
        if (entity->NeedToUpdateRegistration()) UpdateEntity(entity, false);
    }
}

EntitiesArchetype& EcsWorld::GetArchetype(std::uint64_t key, const ComponentTypes& requiredComponentsTypes,
                                          const ComponentTypes& excludedComponentsTypes) {
    // For a known key the two type sets are ignored, so a key must always stand for the same
    // filter.
    if (auto it = _existingArchetypes.find(key); it != _existingArchetypes.end()) return *it->second;
    BitSet required;
    // Asking for an id also assigns one, so a filter may name a type that no entity has used yet.
    for (const std::type_index& type : requiredComponentsTypes) required.SetBit(GetEntityComponentID(type));
    BitSet excluded;
    for (const std::type_index& type : excludedComponentsTypes) excluded.SetBit(GetEntityComponentID(type));
    auto archetype = std::make_unique<EntitiesArchetype>(std::move(required), std::move(excluded),
                                                         _entitiesArchetypesDefaultCacheSize);
    // The reference points at the heap object, not the vector element, so it stays valid when the
    // vector grows.
    EntitiesArchetype& made = *archetype;
    _archetypes.push_back(std::move(archetype));
    _existingArchetypes.emplace(key, &made);
    for (int i = 0; i < _registeredEntities.Count(); ++i) {
        Entity* entity = _registeredEntities[i];
        if (made.CheckIfSuitable(entity->ComponentsBitSet())) made.AddEntity(entity);
    }
    return made;
}

}  // namespace quillon
