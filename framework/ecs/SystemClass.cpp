#include "framework/ecs/SystemClass.h"

#include <typeindex>

#include "engine/core/Log.h"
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

}  // namespace quillon
