/*
 * Maps the exact class of an operation to its live instance, in a table that belongs to the
 * running engine and not to one Operations object. Awake has to fill it before Run can find
 * anything, and Find drops an entry whose operation is gone.
 */
#include "framework/core/managers/Operations.h"

#include "engine/core/SceneObject.h"

namespace quillon {

void Operations::Awake() {
    Registry& registry = engine::Engine::Current()->Scoped<Registry>();
    for (OperationBase<>* operation : GetSceneObject().GetComponents<OperationBase<>>()) {
        auto& slot = registry.registeredOperations[typeid(*operation)];
        // A freshly created slot is empty, and so is one whose operation was destroyed, so a
        // recreated object can register the same class again.
        if (slot) {
            // A duplicate ends the registration; the operations attached after it stay out.
            engine::Log::Error("[Operations]: An item with the same key has already been added. Key: " +
                                   FullTypeName(typeid(*operation)),
                               &GetSceneObject());
            return;
        }
        slot = operation;
    }
}

OperationBase<>* Operations::Find(const std::type_info& type) {
    Registry* registry = engine::Engine::CurrentScoped<Registry>();
    if (!registry) return nullptr;
    auto it = registry->registeredOperations.find(type);
    if (it == registry->registeredOperations.end()) return nullptr;
    if (!it->second) {
        registry->registeredOperations.erase(it);
        return nullptr;
    }
    return it->second.Get();
}

void Operations::ReportMissing(const std::type_info& type) {
    engine::Log::Error("[Operations]: " + FullTypeName(type) + " operation is not registered");
}

}  // namespace quillon
