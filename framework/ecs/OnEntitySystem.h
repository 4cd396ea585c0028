#pragma once
// A system over one archetype: the enabled entities that carry every component type it requires
// and none it excludes. Arrivals and departures are delivered once a frame, after the world's
// end-of-frame hooks (departures first, then arrivals, each group last-arrived first); an entity
// that is itself disabled is delivered as departed at once.
#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "framework/ecs/BaseSystem.h"
#include "framework/ecs/EcsReadOnlyList.h"
#include "framework/ecs/EntitiesArchetype.h"
#include "framework/ecs/Entity.h"

namespace quillon {

using ComponentTypes = std::vector<std::type_index>;

class OnEntitySystem : public BaseSystem {
public:
    // The archetype's own member list (empty until the first initialisation).
    const EcsReadOnlyList<Entity*>& AffectedEntities() const {
        return _archetype ? _archetype->SuitableEntities() : _noEntities;
    }
    // Ends `disposable` when the entity leaves this system, at the latest with its lifetime.
    void AddToEntityDisposable(Entity& entity, const engine::DisposablePtr& disposable);

    const ComponentTypes& RequiredComponents() const { return _requiredComponents; }
    const ComponentTypes& ExcludedComponents() const { return _excludedComponents; }

protected:
    void Awake() override;
    void OnDisable() override;
    engine::Task<void> Initialization() override;
    void OnSystemUpdateEntitiesRegistration() override;

    virtual void OnEntityRegistered(Entity& /*entity*/) {}
    virtual void OnEntityUnregistered(Entity& /*entity*/) {}
    virtual std::vector<const std::type_info*> AdditionalRequiredComponents() const { return {}; }
    virtual std::vector<const std::type_info*> AdditionalExcludedComponents() const { return {}; }

    EntitiesArchetype* Archetype() const { return _archetype; }

private:
    void OnEntityRemovedForced(Entity* entity);
    void QueueArrival(Entity* entity);
    // Takes the entity's first pending arrival out without moving the others, so a delivery
    // walking the buffer never sees an entry twice or skips one.
    void DropPendingArrival(const Entity* entity);
    void IndexPendingArrivals();

    ComponentTypes _requiredComponents;
    ComponentTypes _excludedComponents;
    EntitiesArchetype* _archetype = nullptr;
    EcsReadOnlyList<Entity*> _noEntities{1};
    std::vector<engine::Ref<Entity>> _newlyAddedEntitiesBuffer;
    std::vector<engine::Ref<Entity>> _newlyRemovedEntitiesBuffer;
    // Where each entity's first pending arrival sits in `_newlyAddedEntitiesBuffer` and how many
    // it has there, so a departure finds its arrival without a search. Keyed by the entity's
    // life token: a buffered handle keeps the token, so no later entity can share its key.
    struct PendingArrivals {
        std::size_t first = 0;
        int count = 0;
    };
    std::unordered_map<const engine::LifeToken*, PendingArrivals> _pendingArrivals;
};

}  // namespace quillon
