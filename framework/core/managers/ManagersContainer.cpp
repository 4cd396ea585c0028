/*
 * Keeps the table of registered managers and lets coroutines wait for a class that is not there
 * yet. Register fills a slot and answers the waiters queued by Wait; the catalogue is a separate
 * list that tells WalkCatalog which classes to wait for. Waiting coroutines hold a Ref to the
 * container, since it can go away while they are suspended.
 */
#include "framework/core/managers/ManagersContainer.h"

#include <algorithm>
#include <set>

#include "engine/async/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/core/managers/Manager.h"

namespace quillon {

Manager<void>* ManagersContainer::Checked(Manager<void>* manager) {
    if (!manager || !manager->IsAlive()) throw std::invalid_argument("manager");
    return manager;
}

Manager<void>* ManagersContainer::Find(const std::type_info& type) const {
    auto it = _registeredManagers.find(type);
    return it == _registeredManagers.end() ? nullptr : it->second.Get();
}

void ManagersContainer::Register(const std::type_info& type, Manager<void>* manager) {
    // A refused duplicate changes nothing: the holder keeps the slot and no waiter wakes.
    if (Find(type)) {
        engine::Log::Error("[ManagersContainer]: Couldn't register manager " + FullTypeName(type) + " -> " +
                               manager->GetSceneObject().Name() + "! " +
                               "Another instance of this manager is already registered.",
                           &GetSceneObject());
        return;
    }
    _registeredManagers[type] = manager;
    _newRegisteredManager = manager;
    // A wait is answered by a manager of exactly the awaited class: a subclass registered under its
    // base's slot wakes only the waits for the subclass itself.
    const std::type_info& runtimeType = typeid(*manager);
    _newRegisteredType = &runtimeType;

    // Take every waiter for this class out before waking any: a woken waiter may register other
    // managers (or tear this container down), and none of the waiters taken here may miss this one.
    std::vector<std::shared_ptr<Waiter>> due;
    // The predicate runs once per element, so a matching waiter enters the list exactly once.
    std::erase_if(_waiters, [&](const std::shared_ptr<Waiter>& w) {
        if (w->type != std::type_index(runtimeType)) return false;
        due.push_back(w);
        return true;
    });
    engine::Ref<Manager<void>> registered = manager;
    // Only locals are touched from here on, because a woken waiter may have destroyed this object.
    for (auto& waiter : due) waiter->result.TrySetResult(registered);
}

void ManagersContainer::Unregister(const std::type_info& type, Manager<void>* manager) {
    auto it = _registeredManagers.find(type);
    // An empty ref is erased whoever asks; a live one goes only when its own manager asks.
    if (it != _registeredManagers.end() && (it->second.Get() == manager || !it->second))
        _registeredManagers.erase(it);
}

void ManagersContainer::AddManagerToCatalog(const std::type_info& managerType, Manager<void>* owner) {
    if (IsCatalogued(managerType)) {
        engine::Log::Error("[ManagersContainer]: Couldn't add " + FullTypeName(managerType) +
                               " manager to catalog Another instance of this manager is already added.",
                           &GetSceneObject());
        return;
    }
    _catalogedManagersTypes.push_back({&managerType, owner});
}

void ManagersContainer::RemoveManagerFromCatalog(const std::type_info& managerType,
                                                 const Manager<void>* owner) {
    std::erase_if(_catalogedManagersTypes,
                  [&](const CatalogEntry& e) { return *e.type == managerType && e.owner.Get() == owner; });
}

bool ManagersContainer::IsCatalogued(const std::type_info& managerType) const {
    return std::any_of(_catalogedManagersTypes.begin(), _catalogedManagersTypes.end(),
                       [&](const CatalogEntry& e) { return *e.type == managerType; });
}

void ManagersContainer::DropWaiter(const std::shared_ptr<Waiter>& waiter) {
    std::erase(_waiters, waiter);
}

// Tries the slot, then the last registration, then queues. Holding type by reference across the
// suspension works because type_info objects last until the program ends. Null is the answer both
// for a container that is gone and for a timeout.
engine::Task<engine::Ref<Manager<void>>> ManagersContainer::Wait(engine::Ref<ManagersContainer> self,
                                                                 const std::type_info& type, double timeOut) {
    if (!self) co_return nullptr;
    if (Manager<void>* registered = self->Find(type)) co_return registered;
    if (self->_newRegisteredType && *self->_newRegisteredType == type)
        if (Manager<void>* last = self->_newRegisteredManager.Get()) co_return last;

    auto waiter = std::make_shared<Waiter>(Waiter{type, {}});
    self->_waiters.push_back(waiter);
    // Leaves the container's list however this frame ends: answered, timed out or stopped.
    struct Leave {
        engine::Ref<ManagersContainer> container;
        std::shared_ptr<Waiter> waiter;
        // Register has already removed a waiter it answered, so nothing is left to erase then;
        // after a timeout or a stopped frame this is what removes the entry.
        ~Leave() {
            if (container) container->DropWaiter(waiter);
        }
    } leave{self, waiter};

    engine::CancellationTokenSource timer;
    // Without a running engine no timer is armed and the wait has no limit.
    if (engine::Engine* running = engine::Engine::Current()) timer.CancelAfter(timeOut, running->Tasks());
    // Held weakly, so the callback does not prolong the waiter's life; the IsDone test keeps an
    // answered wait from being logged as timed out.
    std::weak_ptr<Waiter> weak = waiter;
    timer.Token().Register([weak, name = FullTypeName(type)] {
        auto w = weak.lock();
        if (!w || w->result.IsDone()) return;
        engine::Log::Error("[ManagersContainer]: Awaiting for " + name + " Manager timed out!");
        w->result.TrySetResult(nullptr);
    });
    co_return co_await waiter->result;
}

engine::Task<void> ManagersContainer::AllManagersRegistrationAwaiter() {
    return WalkCatalog(this);
}

engine::Task<void> ManagersContainer::WalkCatalog(engine::Ref<ManagersContainer> self) {
    std::set<std::type_index> visited;
    while (self) {
        const std::type_info* next = nullptr;
        // The scan restarts from the front after each wait, as the list may have changed
        // meanwhile. With A and B catalogued and C added while A is awaited, the order is A, B, C.
        for (const CatalogEntry& entry : self->_catalogedManagersTypes)
            if (!visited.contains(*entry.type)) {
                next = entry.type;
                break;
            }
        if (!next) break;
        visited.insert(*next);
        // The result is dropped, so a timeout does not stop the walk; three classes that never
        // register take about 3 x 30 = 90 seconds.
        co_await Wait(self, *next, DEFAULT_TIMEOUT);
    }
}

}  // namespace quillon
