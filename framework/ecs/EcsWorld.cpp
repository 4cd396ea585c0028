/*
 * Drives the world's life: it sets up the lists, hooks into the engine's fixed step and end of
 * frame, and runs the active systems' hooks in passes. Each pass calls one hook on all active
 * systems before the next pass starts. A shutdown flag scoped to the engine, not stored in the
 * world, turns the frame loop off and makes the world unavailable to systems and entities.
 */
#include "framework/ecs/EcsWorld.h"

namespace quillon {

EcsWorld* EcsWorld::Available() {
    // The flag is read before the instance is touched. With no running engine the answer is null
    // as well.
    Shutdown* shutdown = engine::Engine::CurrentScoped<Shutdown>();
    if (!shutdown || shutdown->done) return nullptr;
    return Instance();
}

bool EcsWorld::IsShutDown() const {
    Shutdown* shutdown = engine::Engine::CurrentScoped<Shutdown>();
    return !shutdown || shutdown->done;
}

void EcsWorld::MarkShutDown() {
    if (Shutdown* shutdown = engine::Engine::CurrentScoped<Shutdown>()) shutdown->done = true;
}

void EcsWorld::Initialization() {
    _registeredEntities = EcsReadOnlyList<Entity*>(_registeredEntitiesCacheSize);
    _archetypes.clear();
    _existingArchetypes.clear();
    _systemsCatalog.clear();
    _activeSystems.clear();
}

void EcsWorld::OnEnable() {
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    // The callbacks capture this world, so their handles are kept and reset on disable, which ends
    // the calls.
    _fixedStepHook = running->AddHook(engine::Phase::FixedStep, [this] { RunFixedStep(); });
    _endOfFrameHook = running->AddHook(engine::Phase::EndOfFrame, [this] { RunEndOfFrame(); });
}

void EcsWorld::OnDisable() {
    _fixedStepHook.Reset();
    _endOfFrameHook.Reset();
}

void EcsWorld::OnApplicationQuit() {
    Singleton<EcsWorld>::OnApplicationQuit();
    // Marked before the archetypes are disposed, so code that disposal sets off gets null from
    // Available() instead of a world being taken apart.
    MarkShutDown();
    for (auto& archetype : _archetypes) archetype->Dispose();
}

void EcsWorld::OnDestroy() {
    Singleton<EcsWorld>::OnDestroy();
    // Systems and entities no longer reach a world that is going; its lists are not touched again.
    MarkShutDown();
}

void EcsWorld::RunPass(Hook hook) {
    // The live list, by index: a system switched on or off during a pass moves the rest.
    for (std::size_t i = 0; i < _activeSystems.size(); ++i) (_activeSystems[i]->*hook)();
}

// Three full passes, not three hooks per system: with systems A and B the order is A pre, B pre, A
// main, B main, A post, B post.
void EcsWorld::Update() {
    if (IsShutDown()) return;
    RunPass(&BaseSystem::i_OnSystemPreUpdate);
    RunPass(&BaseSystem::i_OnSystemUpdate);
    RunPass(&BaseSystem::i_OnSystemPostUpdate);
}

void EcsWorld::RunFixedStep() {
    if (IsShutDown()) return;
    RunPass(&BaseSystem::i_OnSystemPreFixedUpdate);
    RunPass(&BaseSystem::i_OnSystemFixedUpdate);
    RunPass(&BaseSystem::i_OnSystemPostFixedUpdate);
}

void EcsWorld::RunEndOfFrame() {
    if (IsShutDown()) return;
    RunPass(&BaseSystem::i_OnSystemPreLateUpdate);
    RunPass(&BaseSystem::i_OnSystemLateUpdate);
    RunPass(&BaseSystem::i_OnSystemPostLateUpdate);
    // Asked again because a hook in the passes above may have shut the world down.
    if (IsShutDown()) return;
    // Archetypes are brought up to date before the systems deliver entity changes, so the
    // deliveries reflect this frame's component changes.
    CheckEntitiesRegistrationUpdates();
    RunPass(&BaseSystem::i_UpdateEntitiesRegistration);
}

}  // namespace quillon
