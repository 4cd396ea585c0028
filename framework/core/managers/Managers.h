#pragma once
// The static road to the managers container.
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/core/managers/ManagersContainer.h"

namespace quillon {

class Managers {
public:
    // Null when the container is shut down.
    template <typename T>
    static T* Resolve() {
        ManagersContainer* container = ManagersContainer::Instance();
        return container ? container->template Resolve<T>() : nullptr;
    }
    // Fails with std::runtime_error when the container is shut down.
    template <typename T>
    static engine::Task<engine::Ref<T>> ResolveAsync() {
        ManagersContainer* container = ManagersContainer::Instance();
        if (!container) throw std::runtime_error("[ManagersContainer]: the managers container is shut down");
        co_return co_await container->template ResolveAsync<T>(ManagersContainer::DEFAULT_TIMEOUT);
    }
    // Never fails; completes at once when the container is shut down.
    static engine::Task<void> AllManagersRegistration() {
        ManagersContainer* container = ManagersContainer::Instance();
        if (!container) co_return;
        co_await container->AllManagersRegistrationAwaiter();
    }
};

}  // namespace quillon
