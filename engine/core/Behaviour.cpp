/*
 * Switches a behaviour on and off and ties its coroutines to its life. Started routines and tasks
 * are kept as shared life records in two lists, so that each group can be killed as a whole
 * through its scheduler. Records that have ended are dropped when the next one of their kind
 * starts.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

Behaviour::~Behaviour() {
    StopOwned(_routines);
    StopOwned(_tasks);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // The flag is stored even when no hook can run yet, as before Awake or under an inactive
    // object.
    if (_destroyed || !_sceneObject || !_awoken || !_sceneObject->ActiveInHierarchy()) return;
    if (enabled && !_hookEnabled)
        _sceneObject->EnableHook(*this);
    else if (!enabled && _hookEnabled)
        _sceneObject->DisableHook(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return _hookEnabled && !_destroyed;
}

TaskLifePtr Behaviour::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine || !IsActiveAndEnabled()) {
        Log::Error("A routine cannot start on an inactive or disabled behaviour",
                   _sceneObject ? _sceneObject : nullptr);
        // Refusal yields a record that is already dead rather than null, so callers can read alive
        // without a check.
        return std::make_shared<TaskLife>(TaskLife{false, nullptr, 0});
    }
    std::erase_if(_routines, [](const TaskLifePtr& l) { return !l->alive; });
    auto life = engine->Tasks().Start(std::move(routine));
    // A routine that finishes in its first step is already dead here and needs no tracking.
    if (life->alive) _routines.push_back(life);
    return life;
}

void Behaviour::StopRoutine(const TaskLifePtr& routine) {
    if (routine && routine->scheduler) routine->scheduler->Kill(routine);
}

void Behaviour::StopAllRoutines() {
    StopOwned(_routines);
}

TaskLifePtr Behaviour::RunTask(Task<void> task) {
    Engine* engine = Engine::Current();
    if (!engine || _destroyed) return std::make_shared<TaskLife>(TaskLife{false, nullptr, 0});
    std::erase_if(_tasks, [](const TaskLifePtr& l) { return !l->alive; });
    auto life = engine->Tasks().Start(std::move(task));
    if (life->alive) _tasks.push_back(life);
    return life;
}

void Behaviour::StopOwned(std::vector<TaskLifePtr>& lives) {
    // The list is emptied first, so code that runs during a kill can change the member without
    // upsetting this loop.
    auto taken = std::move(lives);
    lives.clear();
    for (auto& life : taken)
        if (life->alive && life->scheduler) life->scheduler->Kill(life);
}

}  // namespace engine
