#pragma once
// The one registry of managers: at most one registered manager per class, the catalogue of the
// classes expected to register, and the waits for a class's registration with a real-time limit.
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Ref.h"
#include "framework/core/bases/Singleton.h"

namespace quillon {

template <typename T>
class Manager;

class ManagersContainer : public Singleton<ManagersContainer> {
public:
    static constexpr double DEFAULT_TIMEOUT = 30.0;

    // Both throw std::invalid_argument "manager" for a null or destroyed manager.
    template <typename T>
    void RegisterManager(T* manager) {
        Register(typeid(T), Checked(manager));
    }
    // Removes T's entry only while it holds `manager`: a refused duplicate never evicts the holder.
    template <typename T>
    void UnregisterManager(T* manager) {
        Unregister(typeid(T), Checked(manager));
    }

    template <typename T>
    T* Resolve() const {
        return dynamic_cast<T*>(Find(typeid(T)));
    }
    // The registered T, or the first T to register within `timeOut` real seconds; null after that.
    template <typename T>
    engine::Task<engine::Ref<T>> ResolveAsync(double timeOut) {
        engine::Ref<Manager<void>> found = co_await Wait(this, typeid(T), timeOut);
        co_return engine::Ref<T>(dynamic_cast<T*>(found.Get()));
    }

    void AddManagerToCatalog(const std::type_info& managerType, Manager<void>* owner);
    // Removes the class only when `owner` is the manager that catalogued it.
    void RemoveManagerFromCatalog(const std::type_info& managerType, const Manager<void>* owner);
    bool IsCatalogued(const std::type_info& managerType) const;

    // Awaits each catalogued class in catalogue order, each with the default limit. Classes
    // catalogued during the walk are awaited too; one that leaves the catalogue is not.
    engine::Task<void> AllManagersRegistrationAwaiter();

private:
    struct Waiter {
        std::type_index type;
        engine::TaskCompletionSource<engine::Ref<Manager<void>>> result;
    };
    struct CatalogEntry {
        const std::type_info* type;
        engine::Ref<Manager<void>> owner;
    };

    static Manager<void>* Checked(Manager<void>* manager);
    void Register(const std::type_info& type, Manager<void>* manager);
    void Unregister(const std::type_info& type, Manager<void>* manager);
    Manager<void>* Find(const std::type_info& type) const;
    static engine::Task<engine::Ref<Manager<void>>> Wait(engine::Ref<ManagersContainer> self,
                                                         const std::type_info& type, double timeOut);
    static engine::Task<void> WalkCatalog(engine::Ref<ManagersContainer> self);
    void DropWaiter(const std::shared_ptr<Waiter>& waiter);

    std::unordered_map<std::type_index, engine::Ref<Manager<void>>> _registeredManagers;
    // The most recently registered manager and the class it registered under. Like a reactive
    // value's current one, it answers a new wait for that class at once.
    engine::Ref<Manager<void>> _newRegisteredManager;
    const std::type_info* _newRegisteredType = nullptr;
    std::vector<CatalogEntry> _catalogedManagersTypes;
    std::vector<std::shared_ptr<Waiter>> _waiters;
};

}  // namespace quillon
