/*
 * Keeps the member list and the map from member to subscription group in step, and reports each
 * change through a command. CheckEntityUpdate compares membership with the entity's current mask
 * and calls AddEntity or RemoveEntity only when the two disagree. Membership is read from the map,
 * not the list, so both must change together.
 */
#include "framework/ecs/EntitiesArchetype.h"

#include "framework/ecs/Entity.h"

namespace quillon {

EntitiesArchetype::EntitiesArchetype(BitSet requiredComponentsMask, BitSet excludedComponentsMask,
                                     int cacheSize)
    : _requiredComponentsMask(std::move(requiredComponentsMask)),
      _excludedComponentsMask(std::move(excludedComponentsMask)),
      _currentCapacity(cacheSize),
      _suitableEntities(cacheSize),
      _disposablesPool(cacheSize) {
    _entitiesDisposablesDict.reserve(static_cast<std::size_t>(cacheSize < 0 ? 0 : cacheSize));
}

bool EntitiesArchetype::CheckIfSuitable(const BitSet& mask) const {
    // With required {1, 3} and excluded {5}, mask {1, 3, 4} fits, {1, 4} lacks 3, and {1, 3, 5} is
    // barred.
    return !mask.IsIntersectWith(_excludedComponentsMask) && _requiredComponentsMask.IsSubsetOf(mask);
}

// The entity must not be a member yet: CheckEntityUpdate ensures it, nothing here looks for
// duplicates. The event comes last, so subscribers already find the entity's group.
void EntitiesArchetype::AddEntity(Entity* entity) {
    if (_suitableEntities.Count() == _suitableEntities.Capacity()) ExpandContainers();
    _suitableEntities.Add(entity);
    _entitiesDisposablesDict[entity] = _disposablesPool.GetDisposable();
    OnEntityAdded.Execute(entity);
}

void EntitiesArchetype::RemoveEntity(Entity* entity, bool forced) {
    auto it = _entitiesDisposablesDict.find(entity);
    if (it != _entitiesDisposablesDict.end()) {
        // The group leaves the map before the event, so a subscriber asking for it then gets null.
        engine::CompositeDisposable* container = it->second;
        _entitiesDisposablesDict.erase(it);
        _disposablesPool.ReturnDisposable(container);
    }
    _suitableEntities.Remove(entity);
    if (forced)
        OnEntityRemovedForced.Execute(entity);
    else
        OnEntityRemoved.Execute(entity);
}

void EntitiesArchetype::CheckEntityUpdate(Entity* entity, bool forced) {
    const bool contained = Contains(entity);
    const bool suitable = CheckIfSuitable(entity->ComponentsBitSet());
    if (contained && !suitable)
        RemoveEntity(entity, forced);
    else if (!contained && suitable)
        AddEntity(entity);
}

engine::CompositeDisposable* EntitiesArchetype::GetEntityDisposable(const Entity* entity) const {
    auto it = _entitiesDisposablesDict.find(entity);
    return it == _entitiesDisposablesDict.end() ? nullptr : it->second;
}

void EntitiesArchetype::ExpandContainers() {
    _suitableEntities.IncreaseCapacity();
    _disposablesPool.IncreaseCapacity();
    _currentCapacity *= 2;
}

void EntitiesArchetype::EnsureCapacity(int capacity) {
    // Doubling zero or a negative number would never reach the request. From 10, a request for 35
    // takes two steps, 20 and 40.
    if (_currentCapacity <= 0) return;
    while (_currentCapacity < capacity) ExpandContainers();
}

void EntitiesArchetype::ReAllocateDictionary(int newCapacity) {
    std::unordered_map<const Entity*, engine::CompositeDisposable*> next;
    next.reserve(static_cast<std::size_t>(newCapacity < 0 ? 0 : newCapacity));
    // Only the pointers are copied; the groups themselves stay where they are.
    next.insert(_entitiesDisposablesDict.begin(), _entitiesDisposablesDict.end());
    _entitiesDisposablesDict = std::move(next);
}

void EntitiesArchetype::Dispose() {
    for (auto& [entity, container] : _entitiesDisposablesDict) _disposablesPool.ReturnDisposable(container);
    _entitiesDisposablesDict.clear();
    _suitableEntities.Clear();
}

}  // namespace quillon
