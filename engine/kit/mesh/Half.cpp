/*
 * Converts between 32-bit and 16-bit floats by taking sign, exponent and mantissa apart.
 * FloatToHalf deals with the special, too large and very small values before the normal case.
 * HalfToFloat is exact for finite input, since a float can hold every finite half.
 */
#include "engine/kit/mesh/Half.h"

#include <bit>
#include <cmath>

namespace engine {

std::uint16_t FloatToHalf(float value) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t sign = (bits >> 16) & 0x8000u;
    const std::uint32_t exponent = (bits >> 23) & 0xFFu;
    std::uint32_t mantissa = bits & 0x7FFFFFu;

    if (exponent == 0xFFu) return static_cast<std::uint16_t>(sign | 0x7C00u | (mantissa ? 0x200u : 0u));
    // Changes the exponent bias from 127 to 15: 1.0 has exponent 127, which becomes 15 and gives
    // 0x3C00.
    const int halfExponent = static_cast<int>(exponent) - 127 + 15;
    if (halfExponent >= 0x1F) return static_cast<std::uint16_t>(sign | 0x7C00u);
    if (halfExponent <= 0) {
        // Subnormal half (or zero): shift the implicit bit in and round to nearest even.
        if (halfExponent < -10) return static_cast<std::uint16_t>(sign);
        mantissa |= 0x800000u;
        // Example: 2^-24 has exponent 103, so halfExponent is -9 and the shift 23, which leaves 1,
        // the smallest non-zero half.
        const int shift = 14 - halfExponent;
        std::uint32_t half = mantissa >> shift;
        const std::uint32_t rest = mantissa & ((1u << shift) - 1u);
        const std::uint32_t halfway = 1u << (shift - 1);
        if (rest > halfway || (rest == halfway && (half & 1u))) ++half;
        return static_cast<std::uint16_t>(sign | half);
    }
    std::uint32_t half = (static_cast<std::uint32_t>(halfExponent) << 10) | (mantissa >> 13);
    const std::uint32_t rest = mantissa & 0x1FFFu;
    // Example: 65520 gives 0x7BFF with a rest of exactly 0x1000; the half is odd, so it goes up to
    // 0x7C00, which is infinity.
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u))) ++half;  // may carry into infinity
    return static_cast<std::uint16_t>(sign | half);
}

float HalfToFloat(std::uint16_t half) {
    const float sign = (half & 0x8000u) ? -1.0f : 1.0f;
    const int exponent = (half >> 10) & 0x1F;
    const int mantissa = half & 0x3FF;
    if (exponent == 0) return sign * std::ldexp(static_cast<float>(mantissa), -24);
    if (exponent == 0x1F) return mantissa ? std::nanf("") : sign * INFINITY;
    // Adding 1024 restores the implicit bit: 0x3C00 gives 1024 * 2^-10 = 1.
    return sign * std::ldexp(static_cast<float>(mantissa + 1024), exponent - 25);
}

}  // namespace engine
