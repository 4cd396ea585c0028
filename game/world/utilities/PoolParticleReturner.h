#pragma once
// Returns an effect to the pool once its particles are done: after the emitter's duration plus its
// longest start lifetime, or after `_returnTime` when that is asked for.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/app/managers/MPool.h"

namespace tarnwick {

class PoolParticleReturner : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _overrideReturnTime = false;
    float _returnTime = 0;
    engine::Ref<MPool> _mPool;

    float ReturnDelay() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    engine::Task<void> FindPool();
};

}  // namespace tarnwick
