#pragma once
// The global pseudo-random source: integers in [min, max), floats in [min, max].
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static std::mt19937& Generator();
};

}  // namespace engine
