/*
 * Checks its three arguments, then hands the disposable to the system, filed under the entity. The
 * free function forwards to the static method, so callers can leave out the class name.
 */
#pragma once
// Ties a subscription to an entity's stay in a system, called inside OnEntityRegistered:
//   AddToEntityDisposable(stream.Subscribe(...), *this, &entity);
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/rx/Disposable.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/OnEntitySystem.h"

namespace quillon {

class SystemsEntityDisposableExtension {
public:
    template <typename D>
    requires std::is_base_of_v<engine::IDisposable, D>
    static std::shared_ptr<D> AddToEntityDisposable(std::shared_ptr<D> disposable, OnEntitySystem* system,
                                                    Entity* entity) {
        // All checks come before the hand-over, so a throw leaves nothing registered; the
        // exception text names the offending argument.
        if (!disposable) throw std::invalid_argument("disposable");
        if (!system || !system->IsAlive()) throw std::invalid_argument("system");
        if (!entity || !entity->IsAlive()) throw std::invalid_argument("entity");
        system->AddToEntityDisposable(*entity, disposable);
        // The same pointer comes back with its concrete type D, so a caller can subscribe,
        // register and keep it in one expression.
        return disposable;
    }
};

template <typename D>
requires std::is_base_of_v<engine::IDisposable, D> std::shared_ptr<D> AddToEntityDisposable(
    std::shared_ptr<D> disposable, OnEntitySystem* system, Entity* entity) {
    return SystemsEntityDisposableExtension::AddToEntityDisposable(std::move(disposable), system, entity);
}

}  // namespace quillon
