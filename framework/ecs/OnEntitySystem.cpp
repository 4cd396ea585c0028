/*
 * Turns an archetype's changes into calls per entity. Awake merges the type lists; Initialization
 * then fetches the archetype, queues its present members and subscribes to its commands. Ordinary
 * arrivals and departures wait in two buffers until OnSystemUpdateEntitiesRegistration delivers
 * them, while forced departures are delivered inside the event. The index of pending arrivals
 * stores positions in the arrival buffer, so code that appends to, empties or shifts that buffer
 * must update the index too.
 */
#include "framework/ecs/OnEntitySystem.h"

#include <algorithm>

#include "framework/ecs/EcsWorld.h"

namespace quillon {

namespace {
// A type named both in the declaration and by an Additional override is kept once, at its first
// position.
void AddOnce(ComponentTypes& set, const std::type_info* type) {
    const std::type_index index(*type);
    if (std::find(set.begin(), set.end(), index) == set.end()) set.push_back(index);
}
}  // namespace

void OnEntitySystem::Awake() {
    BaseSystem::Awake();
    _newlyAddedEntitiesBuffer.reserve(64);
    _newlyRemovedEntitiesBuffer.reserve(64);
    const SystemDeclaration& declaration = Declaration();
    for (const std::type_info* type : declaration.RequiredComponents()) AddOnce(_requiredComponents, type);
    for (const std::type_info* type : AdditionalRequiredComponents()) AddOnce(_requiredComponents, type);
    for (const std::type_info* type : declaration.ExcludedComponents()) AddOnce(_excludedComponents, type);
    for (const std::type_info* type : AdditionalExcludedComponents()) AddOnce(_excludedComponents, type);
}

void OnEntitySystem::OnDisable() {
    // What was pending is stale: the next enabling delivers every member afresh, once.
    _newlyAddedEntitiesBuffer.clear();
    _newlyRemovedEntitiesBuffer.clear();
    _pendingArrivals.clear();
    BaseSystem::OnDisable();
}

engine::Task<void> OnEntitySystem::Initialization() {
    // Taken before the wait, the serial identifies this enabling, so the resumed coroutine can
    // tell whether it is still the current one.
    const std::uint64_t serial = EnableSerial();
    co_await OnSystemEnable();
    if (!IsCurrentEnable(serial)) co_return;  // disabled meanwhile: subscribe to nothing
    EcsWorld* world = EcsWorld::Available();
    if (!world) co_return;
    _archetype = &world->GetArchetype(SystemId(), _requiredComponents, _excludedComponents);
    const EcsReadOnlyList<Entity*>& members = _archetype->SuitableEntities();
    // Present members raised their event before this system subscribed, so they are queued by
    // hand. Nothing suspends between this loop and the subscriptions, so no arrival is missed or
    // queued twice in between.
    for (int i = 0; i < members.Count(); ++i) QueueArrival(members[i]);
    engine::CompositeDisposable& lifetime = LifetimeDisposables();
    lifetime.Add(
        _archetype->OnEntityAdded.Subscribe([this](Entity* const& entity) { QueueArrival(entity); }));
    lifetime.Add(_archetype->OnEntityRemoved.Subscribe(
        [this](Entity* const& entity) { _newlyRemovedEntitiesBuffer.emplace_back(entity); }));
    lifetime.Add(_archetype->OnEntityRemovedForced.Subscribe(
        [this](Entity* const& entity) { OnEntityRemovedForced(entity); }));
}

void OnEntitySystem::OnEntityRemovedForced(Entity* entity) {
    // Called even if the entity's arrival is still pending, so an override must accept an entity
    // it never saw registered. Dropping the arrival afterwards keeps the next delivery from
    // registering an entity that has left.
    OnEntityUnregistered(*entity);
    DropPendingArrival(entity);
}

void OnEntitySystem::QueueArrival(Entity* entity) {
    PendingArrivals& pending = _pendingArrivals[entity->LifeHandle().get()];
    // The size before the append is the new entry's position: with 4 entries buffered, a first
    // arrival gets 4, and a later one of the same entity only raises the count.
    if (pending.count++ == 0) pending.first = _newlyAddedEntitiesBuffer.size();
    _newlyAddedEntitiesBuffer.emplace_back(entity);
}

void OnEntitySystem::DropPendingArrival(const Entity* entity) {
    auto found = _pendingArrivals.find(entity->LifeHandle().get());
    if (found == _pendingArrivals.end()) return;
    PendingArrivals& pending = found->second;
    // The slot is emptied, not erased, because erasing would shift the positions stored for other
    // entities. Delivery skips empty slots.
    _newlyAddedEntitiesBuffer[pending.first].Reset();
    // With arrivals at 3 and 7, slot 3 is now empty and the count falls to 1; the search starts at
    // 4 and stores 7.
    if (--pending.count == 0) {
        _pendingArrivals.erase(found);
        return;
    }
    // Arrived more than once since the last delivery (rare): the next one is further on.
    for (std::size_t i = pending.first + 1; i < _newlyAddedEntitiesBuffer.size(); ++i)
        if (_newlyAddedEntitiesBuffer[i].Get() == entity) {
            pending.first = i;
            return;
        }
}

// Needed after the front of the buffer is erased: once 5 entries are dropped, an arrival at 6 sits
// at 1. Old counts are cleared first, since the loop counts from zero.
void OnEntitySystem::IndexPendingArrivals() {
    if (!_pendingArrivals.empty()) _pendingArrivals.clear();
    for (std::size_t i = 0; i < _newlyAddedEntitiesBuffer.size(); ++i)
        if (Entity* entity = _newlyAddedEntitiesBuffer[i].Get()) {
            PendingArrivals& pending = _pendingArrivals[entity->LifeHandle().get()];
            if (pending.count++ == 0) pending.first = i;
        }
}

void OnEntitySystem::OnSystemUpdateEntitiesRegistration() {
    // Entries added while delivering (a re-enabled system refilling its buffer) stay for the
    // next delivery; only the walked ones are dropped.
    const std::size_t removedCount = _newlyRemovedEntitiesBuffer.size();
    for (std::size_t i = removedCount; i-- > 0;) {
        // Disabling the system inside a delivery empties both buffers: nothing more is due.
        if (i >= _newlyRemovedEntitiesBuffer.size()) continue;
        // Null when the entity was destroyed before delivery; its departure is then not reported.
        Entity* entity = _newlyRemovedEntitiesBuffer[i].Get();
        if (!entity) continue;
        OnEntityUnregistered(*entity);
        DropPendingArrival(entity);
    }
    // Counted after the departures, so an arrival queued by a departure handler is still delivered
    // in this pass.
    const std::size_t addedCount = _newlyAddedEntitiesBuffer.size();
    for (std::size_t i = addedCount; i-- > 0;) {
        if (i >= _newlyAddedEntitiesBuffer.size()) continue;
        if (Entity* entity = _newlyAddedEntitiesBuffer[i].Get()) OnEntityRegistered(*entity);
    }
    _newlyAddedEntitiesBuffer.erase(
        _newlyAddedEntitiesBuffer.begin(),
        _newlyAddedEntitiesBuffer.begin() +
            static_cast<long>(std::min(addedCount, _newlyAddedEntitiesBuffer.size())));
    _newlyRemovedEntitiesBuffer.erase(
        _newlyRemovedEntitiesBuffer.begin(),
        _newlyRemovedEntitiesBuffer.begin() +
            static_cast<long>(std::min(removedCount, _newlyRemovedEntitiesBuffer.size())));
    IndexPendingArrivals();  // what is left moved to the front
}

void OnEntitySystem::AddToEntityDisposable(Entity& entity, const engine::DisposablePtr& disposable) {
    // Held by the system's lifetime and, for a member, by its group as well, so whichever ends
    // first ends it. For an entity outside the archetype only the lifetime applies.
    LifetimeDisposables().Add(disposable);
    if (_archetype)
        if (engine::CompositeDisposable* container = _archetype->GetEntityDisposable(&entity))
            container->Add(disposable);
}

}  // namespace quillon
