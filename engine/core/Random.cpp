#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Both ends are reachable: the distribution's open upper end is moved one step past the maximum.
    std::uniform_real_distribution<float> d(
        minInclusive, std::nextafter(maxInclusive, std::numeric_limits<float>::infinity()));
    return std::min(d(Generator()), maxInclusive);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
