/*
 * Adds the system classes that declare automatic registration to the world's scene object, at most
 * once per running engine. RunSystemsStartUp holds the once-only guard;
 * RegisterSystemsAutomatically has none, but skips classes the world has already cataloged.
 */
#include "framework/ecs/SystemClass.h"

#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/core/extensions/TypeName.h"
#include "framework/ecs/EcsWorld.h"

namespace quillon {

void RegisterSystemsAutomatically(const std::vector<SystemClass>& classes) {
    for (const SystemClass& systemClass : classes) {
        if (!systemClass.declaration().DeclaresRegisterAutomatically()) continue;
        EcsWorld* world = EcsWorld::Available();
        if (!world) return;
        if (world->CheckIfSystemCataloged(std::type_index(*systemClass.type))) {
            engine::Log::Info("System " + FullTypeName(*systemClass.type) + " is already registered.");
            continue;
        }
        systemClass.addTo(world->GetSceneObject());
    }
}

namespace {
struct StartUpState {
    bool ran = false;
};
}  // namespace

bool RunSystemsStartUp(const std::vector<SystemClass>& classes) {
    StartUpState* state = engine::Engine::CurrentScoped<StartUpState>();
    if (!state || state->ran) return false;
    // Set before registering, so a nested call made while systems are being added returns false
    // instead of starting a second round.
    state->ran = true;
    RegisterSystemsAutomatically(classes);
    return true;
}

}  // namespace quillon
