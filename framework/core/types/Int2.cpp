/*
 * Holds the named constants of the integer pair together with its length, random draw and text
 * forms.
 */
#include "framework/core/types/Int2.h"

#include <cmath>

#include "engine/core/Random.h"

namespace quillon {

// The constexpr constructor makes these constant-initialised, so other static initialisers can
// read them in any order.
const Int2 Int2::zero{0, 0};
const Int2 Int2::left{-1, 0};
const Int2 Int2::right{1, 0};
const Int2 Int2::up{0, 1};
const Int2 Int2::down{0, -1};
const Int2 Int2::one{1, 1};

// Components up to 32767 in size keep the integer sum of squares within 32 bits.
float Int2::magnitute() const {
    return std::sqrt(static_cast<float>(x * x + y * y));
}

// Separate statements fix the order of the draws, x before y.
Int2 Int2::GetRandom() const {
    const int rx = engine::Random::Range(0, x);
    const int ry = engine::Random::Range(0, y);
    return {rx, ry};
}

std::string Int2::ToString() const {
    return "(<color=red><b>" + std::to_string(x) + "</b></color>:<color=#00db03><b>" + std::to_string(y) +
           "</b></color>)";
}

std::string Int2::ToStringRaw() const {
    return "(" + std::to_string(x) + ":" + std::to_string(y) + ")";
}

}  // namespace quillon
