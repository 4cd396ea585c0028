/*
 * Runs a system's life cycle: registration with the world on creation, an asynchronous start on
 * each enable, and removal on disable and destruction. Enabling starts a coroutine that awaits the
 * system's own initialisation and only then puts it in the world's active list. A serial number,
 * raised on both enable and disable, tells a resumed coroutine whether it is still wanted. The
 * world is asked for anew at each use, because it may have shut down.
 */
#include "framework/ecs/BaseSystem.h"

#include <algorithm>
#include <typeindex>

#include "framework/core/bases/Singleton.h"
#include "framework/ecs/EcsWorld.h"

namespace quillon {

const SystemDeclaration& BaseSystem::StaticDeclaration() {
    static const SystemDeclaration none;
    return none;
}

void BaseSystem::Awake() {
    _initialized.SetValue(false);
    const SystemDeclaration& declaration = Declaration();
    // Clamping to -100..100 keeps the value inside an int8: a declared 250 becomes 100, and no
    // declared order counts as 0.
    _executionOrder = static_cast<std::int8_t>(
        std::clamp(declaration.ExecutionOrder().value_or(0), MinExecutionOrder, MaxExecutionOrder));
    for (const std::string& tag : declaration.Tags())
        if (std::find(_tags.begin(), _tags.end(), tag) == _tags.end()) _tags.push_back(tag);
    if (EcsWorld* world = EcsWorld::Available()) {
        _systemId = world->NewSystemId();
        world->AddSystemToCatalog(this, std::type_index(typeid(*this)));
    }
}

void BaseSystem::OnEnable() {
    // Enable, disable, enable gives serials 1, 2, 3: the first sequence still holds 1 and stops,
    // and the one holding 3 goes on.
    StartRoutine(EnableSequence(++_enableSerial));
}

engine::Routine BaseSystem::EnableSequence(std::uint64_t serial) {
    co_await Initialization();
    // A disable while the initialisation was pending ends this sequence: the system stays out
    // of the active list until its next enable sequence finishes.
    if (!IsCurrentEnable(serial)) co_return;
    // Joining the active list comes first, so whoever reacts to the initialised flag already finds
    // the system there.
    if (EcsWorld* world = EcsWorld::Available()) world->AddSystemToActive(this);
    _initialized.SetValue(true);
}

engine::Task<void> BaseSystem::Initialization() {
    co_await OnSystemEnable();
}

engine::Task<void> BaseSystem::OnSystemEnable() {
    co_return;
}

void BaseSystem::OnDisable() {
    // Raised before anything else, so a sequence still waiting can no longer activate the system.
    ++_enableSerial;
    _lifetimeDisposables.Clear();
    if (EcsWorld* world = EcsWorld::Available()) world->RemoveSystemFromActive(this);
    OnSystemDisable();
}

void BaseSystem::OnApplicationQuit() {
    _lifetimeDisposables.Clear();
}

void BaseSystem::OnDestroy() {
    if (EcsWorld* world = EcsWorld::Available())
        world->RemoveSystemFromCatalog(std::type_index(typeid(*this)));
}

void BaseSystem::CheckForDependentSystems() const {
    EcsWorld* world = EcsWorld::Available();
    std::vector<const std::type_info*> seen;
    // A type declared more than once is reported at most once. Without a world, each distinct
    // required type is reported as missing.
    for (const std::type_info* type : Declaration().RequiredSystems()) {
        if (std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
        seen.push_back(type);
        if (world && world->CheckIfSystemCataloged(std::type_index(*type))) continue;
        LogError("Missing required system: <b>" + ShortTypeName(*type) + "</b>");
    }
}

}  // namespace quillon
