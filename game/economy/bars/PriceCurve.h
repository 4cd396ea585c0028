#pragma once
// The bars' price curves on arbitrary-precision integers. A compound price multiplies by
// `numerator` / `divisor` once per purchase, truncating at every step, so a small price can stop
// rising for good (a spawn price below 20 stays where it is). A power price is exact. Counts
// come from the save: a negative one counts as none and one beyond MaxSteps as MaxSteps, so a
// damaged counter neither hangs the start nor fills the memory.
#include <gmpxx.h>

#include <cstdint>

#include "game/app/data/PriceSteps.h"

namespace tarnwick {

class PriceCurve {
public:
    static constexpr std::int32_t MaxSteps = MaxPriceSteps;

    // p = base; repeat count times: p = p * numerator / divisor.
    static PriceCurve Compound(std::int32_t base, long numerator, long divisor);
    // p = base * factor^count.
    static PriceCurve Power(std::int32_t base, unsigned long factor);

    // The price after `count` purchases. Rising one count at a time costs one step.
    const mpz_class& At(std::int32_t count);

    // The count actually used for a stored counter.
    static std::int32_t ClampCount(std::int32_t count);

private:
    PriceCurve(std::int32_t base, long numerator, long divisor, unsigned long factor);

    mpz_class _base;
    long _numerator, _divisor;
    unsigned long _factor;  // 0 for a compound curve
    std::int32_t _count = 0;
    mpz_class _price;
};

}  // namespace tarnwick
