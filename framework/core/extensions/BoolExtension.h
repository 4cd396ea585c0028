#pragma once
#include <algorithm>

#include "engine/core/Random.h"

namespace quillon {

class BoolExtension {
public:
    // True with the given probability, clamped to [0, 1], drawn from the engine's random source.
    static bool RandomBool(float probability) {
        const float p = std::clamp(probability, 0.0f, 1.0f);
        return engine::Random::Range(0.0f, 1.0f) <= p;
    }
};

}  // namespace quillon
