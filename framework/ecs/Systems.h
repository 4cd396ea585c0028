#pragma once
// The static face of the world's system side. Every call needs the world: after it has shut
// down the calls throw std::logic_error.
#include <string>

#include "engine/async/Task.h"
#include "framework/ecs/EcsWorld.h"

namespace quillon {

class Systems {
public:
    static void DisableSystemsWithTag(const std::string& tag) { World().DisableSystemsWithTag(tag); }
    static void EnableSystemsWithTag(const std::string& tag) { World().EnableSystemsWithTag(tag); }
    static void DisableAllRegisteredSystems() { World().DisableAllRegisteredSystems(); }
    static void EnableAllRegisteredSystems() { World().EnableAllRegisteredSystems(); }

    template <typename T>
    static engine::Task<void> SystemInitialization() {
        World();
        co_await EcsWorld::SystemInitializationAwaiter<T>();
    }
    static engine::Task<void> SystemsWithTagInitialization(std::string tag);
    // Boot waits on this: each catalogued system gets up to 30 real seconds.
    static engine::Task<void> AllSystemsInitialization();

private:
    static EcsWorld& World();
};

}  // namespace quillon
