/*
 * Each enable starts a delay routine and keeps its handle, so a disable or another enable can stop
 * it before the object is despawned.
 */
#include "game/world/utilities/DespawnInTime.h"

#include "engine/async/Awaiters.h"
#include "game/app/managers/MPool.h"

namespace tarnwick {

void DespawnInTime::OnEnable() {
    if (_timerDisposable) StopRoutine(_timerDisposable);
    _timerDisposable = StartRoutine(Timer(_despawnTime));
}

void DespawnInTime::OnDisable() {
    if (_timerDisposable) StopRoutine(_timerDisposable);
    // Leaves no stopped routine for the next OnEnable to stop again.
    _timerDisposable.reset();
}

engine::Routine DespawnInTime::Timer(float seconds) {
    co_await engine::Delay(seconds);
    if (MPool* pool = MPool::Resolve())
        pool->Despawn(&GetSceneObject());
    else
        LogError("MPool is not registered; the object stays");
}

}  // namespace tarnwick
