#include "game/world/utilities/PoolParticleReturner.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/core/routines/CorCol.h"

namespace tarnwick {

void PoolParticleReturner::Awake() {
    // What the editor fills in when the component is added: the emitter on the same object.
    if (!_particleSystem) _particleSystem = GetSceneObject().GetComponent<engine::ParticleSystem>();
}

void PoolParticleReturner::Start() {
    if (!_mPool) RunTask(FindPool());
}

engine::Task<void> PoolParticleReturner::FindPool() {
    _mPool = co_await MPool::ResolveAsync();
}

float PoolParticleReturner::ReturnDelay() const {
    if (_overrideReturnTime) return _returnTime;
    const engine::ParticleSystem* ps = _particleSystem.Get();
    if (!ps) return 0;
    return ps->duration + std::max(ps->startLifetimeMin, ps->startLifetimeMax);
}

void PoolParticleReturner::OnEnable() {
    engine::Ref<PoolParticleReturner> self = this;
    // A zero delay still returns the object: the routine's end step always runs.
    StartRoutine(quillon::CorCol::DelayAction(ReturnDelay(), [self] {
        PoolParticleReturner* returner = self.Get();
        if (!returner) return;
        // Before its first frame the pool may not be looked up yet: take the registered one.
        if (!returner->_mPool) returner->_mPool = MPool::Resolve();
        if (MPool* pool = returner->_mPool.Get())
            pool->Despawn(returner);
        else
            engine::Log::Error("[PoolParticleReturner]: MPool is not available; the effect stays");
    }));
}

}  // namespace tarnwick
