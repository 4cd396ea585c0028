#pragma once
// What a bullet hands to what it hits.
#include "engine/math/Vector3.h"

namespace tarnwick {

struct DirectionalHitData {
    engine::Vector3 HitDirection{};
    float Damage = 0;
    float ImpactDuration = 0;
};

}  // namespace tarnwick
