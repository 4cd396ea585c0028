#pragma once
// IEEE 754 half-precision floats, the channel format of vertex-animation textures.
#include <cstdint>

namespace engine {

// Rounds to nearest even; out-of-range values become infinity, NaN stays NaN.
std::uint16_t FloatToHalf(float value);
float HalfToFloat(std::uint16_t half);

}  // namespace engine
