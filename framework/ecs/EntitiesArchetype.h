#pragma once
// One live filter over the enabled entities: those whose mask holds every required and no
// excluded component type. Each member has a subscription group that ends when it leaves.
// Additions and ordinary removals happen at the world's end-of-frame pass; a disabled entity
// leaves at once ("forced").
#include <unordered_map>

#include "engine/rx/ReactiveCommand.h"
#include "framework/ecs/BitSet.h"
#include "framework/ecs/DisposablesPool.h"
#include "framework/ecs/EcsReadOnlyList.h"

namespace quillon {

class Entity;

class EntitiesArchetype {
public:
    EntitiesArchetype(BitSet requiredComponentsMask, BitSet excludedComponentsMask, int cacheSize);
    EntitiesArchetype(const EntitiesArchetype&) = delete;
    EntitiesArchetype& operator=(const EntitiesArchetype&) = delete;

    // The member list itself, not a copy.
    const EcsReadOnlyList<Entity*>& SuitableEntities() const { return _suitableEntities; }

    engine::ReactiveCommand<Entity*> OnEntityAdded;
    engine::ReactiveCommand<Entity*> OnEntityRemovedForced;
    engine::ReactiveCommand<Entity*> OnEntityRemoved;

    void EnsureCapacity(int capacity);
    void ReAllocateDictionary(int newCapacity);

    // Framework side.
    bool CheckIfSuitable(const BitSet& mask) const;
    bool Contains(const Entity* entity) const { return _entitiesDisposablesDict.contains(entity); }
    void AddEntity(Entity* entity);
    void RemoveEntity(Entity* entity, bool forced);
    void CheckEntityUpdate(Entity* entity, bool forced);
    // The member's group, or null for an entity that is not a member.
    engine::CompositeDisposable* GetEntityDisposable(const Entity* entity) const;
    // Empties the archetype without telling anyone (the world is shutting down).
    void Dispose();

    int CurrentCapacity() const { return _currentCapacity; }
    const DisposablesPool& Pool() const { return _disposablesPool; }

private:
    void ExpandContainers();

    BitSet _requiredComponentsMask;
    BitSet _excludedComponentsMask;
    int _currentCapacity;
    EcsReadOnlyList<Entity*> _suitableEntities;
    DisposablesPool _disposablesPool;
    std::unordered_map<const Entity*, engine::CompositeDisposable*> _entitiesDisposablesDict;
};

}  // namespace quillon
