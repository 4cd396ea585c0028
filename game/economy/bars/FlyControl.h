#pragma once
// One coin of a reward burst: it bursts out to a point, then flies to the target, fading out on
// the way, and removes itself on arrival.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace tarnwick {

class FlyControl : public engine::Behaviour {
public:
    static constexpr float BurstSeconds = 0.3f;
    static constexpr float FlySeconds = 0.6f;

    engine::Vector3 startpos, vec1, endpos, vec2;

    // Moves from its position to `point` in 0.3 s.
    void Burst(engine::Vector3 point);
    // Moves to `target` in 0.6 s; fades out from 0.3 s over 0.3 s; destroys itself at 0.61 s.
    void FlyTo(engine::Vector3 target);
    bool Flying() const { return _flying; }

private:
    bool _flying = false;
};

}  // namespace tarnwick
