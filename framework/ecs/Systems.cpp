/*
 * Fetches the world behind the static calls, or throws when none is available.
 */
#include "framework/ecs/Systems.h"

#include <stdexcept>

namespace quillon {

EcsWorld& Systems::World() {
    EcsWorld* world = EcsWorld::Available();
    if (!world) throw std::logic_error("the ECS world has shut down");
    return *world;
}

engine::Task<void> Systems::SystemsWithTagInitialization(std::string tag) {
    // Called for its check alone: without a world it throws before the awaiter is made.
    World();
    co_await EcsWorld::SystemsWithTagInitializationAwaiter(std::move(tag));
}

engine::Task<void> Systems::AllSystemsInitialization() {
    World();
    co_await EcsWorld::AllSystemsInitializationAwaiter();
}

}  // namespace quillon
