/*
 * Manages systems by exact type and lets callers switch them or wait for them. The catalogue holds
 * each system from creation to destruction, while the active list holds those whose hooks run,
 * sorted by execution order. Bulk switching and waiting both work on a snapshot of weak
 * references, because the code they set off can change the catalogue. The waiting coroutines look
 * the world up again after each frame they let pass.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/ecs/EcsWorld.h"

namespace quillon {

void EcsWorld::AddSystemToCatalog(BaseSystem* system, std::type_index systemType) {
    if (!system) throw std::invalid_argument("system");
    // One instance per type: a second one is logged and left out, and the first keeps its entry.
    if (CheckIfSystemCataloged(systemType)) {
        engine::Log::Error("[SystemsContainer]: Couldn't add system to catalog " +
                               FullTypeName(typeid(*system)) + " -> " + system->GetSceneObject().Name() +
                               "! Another instance of this system is already added.",
                           &system->GetSceneObject());
        return;
    }
    _systemsCatalog.push_back({systemType, system});
}

void EcsWorld::RemoveSystemFromCatalog(std::type_index systemType) {
    std::erase_if(_systemsCatalog, [&](const CatalogEntry& entry) { return entry.type == systemType; });
}

BaseSystem* EcsWorld::CatalogedSystem(std::type_index systemType) const {
    for (const CatalogEntry& entry : _systemsCatalog)
        if (entry.type == systemType) return entry.system;
    return nullptr;
}

bool EcsWorld::CheckIfSystemCataloged(std::type_index systemType) const {
    return CatalogedSystem(systemType) != nullptr;
}

// Reads the component's enabled state, not the active list, so a system that is still initialising
// counts as enabled.
bool EcsWorld::CheckIfSystemEnabled(std::type_index systemType) const {
    BaseSystem* system = CatalogedSystem(systemType);
    return system && system->Enabled();
}

void EcsWorld::AddSystemToActive(BaseSystem* system) {
    // Once only: a system is either in the list or not, however often it was switched.
    if (std::find(_activeSystems.begin(), _activeSystems.end(), system) != _activeSystems.end()) return;
    // After the systems of lower or equal order: equal orders run in activation order.
    auto at = std::upper_bound(
        _activeSystems.begin(), _activeSystems.end(), system,
        [](const BaseSystem* a, const BaseSystem* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    // With orders -10, 0, 0, 5, a new system of order 0 goes in at index 3, just before the 5.
    _activeSystems.insert(at, system);
}

void EcsWorld::RemoveSystemFromActive(BaseSystem* system) {
    auto it = std::find(_activeSystems.begin(), _activeSystems.end(), system);
    // The system may not be listed, for example when it is disabled before its initialisation has
    // finished.
    if (it != _activeSystems.end()) _activeSystems.erase(it);
}

std::vector<engine::Ref<BaseSystem>> EcsWorld::CatalogSnapshot(const std::optional<std::string>& tag) const {
    std::vector<engine::Ref<BaseSystem>> snapshot;
    for (const CatalogEntry& entry : _systemsCatalog) {
        const auto& tags = entry.system->Tags();
        // No tag selects the whole catalogue; otherwise the tag must match exactly.
        if (!tag || std::find(tags.begin(), tags.end(), *tag) != tags.end())
            snapshot.emplace_back(entry.system);
    }
    return snapshot;
}

void EcsWorld::SetEnabledWhere(bool enabled, const std::optional<std::string>& tag) {
    // Switching a system runs its enable or disable code, which may destroy others; the reference
    // is therefore tested just before each use.
    for (auto& system : CatalogSnapshot(tag))
        if (system) system->SetEnabled(enabled);
}

void EcsWorld::DisableSystemsWithTag(const std::string& tag) {
    SetEnabledWhere(false, tag);
}
void EcsWorld::EnableSystemsWithTag(const std::string& tag) {
    SetEnabledWhere(true, tag);
}
void EcsWorld::DisableAllRegisteredSystems() {
    SetEnabledWhere(false, std::nullopt);
}
void EcsWorld::EnableAllRegisteredSystems() {
    SetEnabledWhere(true, std::nullopt);
}

namespace {

// Ends the subscription when the waiting coroutine's frame goes, on the normal path as well as on
// an exception.
struct DisposeOnExit {
    engine::DisposablePtr subscription;
    ~DisposeOnExit() {
        if (subscription) subscription->Dispose();
    }
};

// True once the system is initialised; false when `token` cancels first. A system that is
// destroyed while waited for counts as done: it will never initialise, and nothing may touch it.
engine::Task<bool> WaitForInitialized(engine::Ref<BaseSystem> system, engine::CancellationToken token) {
    // Since the flag stays true after the first finished start, a system that was disabled later
    // does not hold up the caller.
    if (!system || system->Initialized().Value()) co_return true;
    engine::TaskCompletionSource<bool> done;
    DisposeOnExit guard;
    // The subscription and the cancellation compete for one result. Both use TrySetResult, so the
    // first to arrive decides and the later one has no effect.
    guard.subscription = system->Initialized().Subscribe([done](const bool& initialized) mutable {
        if (initialized) done.TrySetResult(true);
    });
    token.Register([done]() mutable { done.TrySetResult(false); });
    const bool initialized = co_await done;
    co_return initialized;
}

}  // namespace

// The name is taken by value, so it lives in the coroutine's frame and outlasts the caller's
// temporary.
engine::Task<void> EcsWorld::AwaitSystem(std::type_index type, std::string fullName) {
    EcsWorld* world = Available();
    if (!world) co_return;
    if (!world->CheckIfSystemCataloged(type)) {
        // One frame of grace lets a system that is created in the same frame reach the catalogue
        // before it is reported as missing.
        co_await engine::NextFrame();
        world = Available();
        if (!world) co_return;
    }
    BaseSystem* system = world->CatalogedSystem(type);
    if (!system) {
        engine::Log::Error("System " + fullName + " is not cataloged.");
        co_return;
    }
    // The empty token never cancels, so this wait has no time limit.
    co_await WaitForInitialized(engine::Ref<BaseSystem>(system), {});
}

engine::Task<void> EcsWorld::AwaitSnapshot(std::optional<std::string> tag, double timeOut) {
    EcsWorld* world = Available();
    if (!world) co_return;
    // An empty result gets one more frame. If nothing matches then either, the loop below has
    // nothing to do and the task ends without an error.
    if (world->CatalogSnapshot(tag).empty()) {
        co_await engine::NextFrame();
        world = Available();
        if (!world) co_return;
    }
    // Fixed from here on: systems catalogued during the waits are not waited for.
    const std::vector<engine::Ref<BaseSystem>> snapshot = world->CatalogSnapshot(tag);
    for (const engine::Ref<BaseSystem>& system : snapshot) {
        // Earlier waits may have taken many frames, in which this system can have been destroyed.
        if (!system) continue;
        // Taken before the wait, since the message may be needed when the system no longer exists.
        const std::string name = FullTypeName(typeid(*system.Get()));
        // A new source for each system gives each the full limit, and the waits follow one
        // another: with 30 seconds, three systems that never initialise hold the caller for about
        // 90.
        engine::CancellationTokenSource limit;
        if (engine::Engine* running = engine::Engine::Current(); running && timeOut > 0)
            limit.CancelAfter(timeOut, running->Tasks());
        if (!co_await WaitForInitialized(system, limit.Token()))
            engine::Log::Error("[SystemsContainer]: Awaiting for " + name +
                               " System initialization timed out!");
    }
}

engine::Task<void> EcsWorld::SystemsWithTagInitializationAwaiter(std::string tag) {
    // A limit of 0 means none: the timer is never started, so a tagged system that does not
    // initialise keeps the caller waiting.
    return AwaitSnapshot(std::move(tag), 0);
}

engine::Task<void> EcsWorld::AllSystemsInitializationAwaiter() {
    return AwaitSnapshot(std::nullopt, SystemInitializationTimeOut);
}

}  // namespace quillon
