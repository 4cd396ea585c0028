/*
 * Gives the price for a purchase count, either as an exact power or by repeated truncating
 * multiplication. The compound case keeps its last count and price, so a rising count continues
 * from there.
 */
#include "game/economy/bars/PriceCurve.h"

#include <string>

#include "engine/core/Log.h"

namespace tarnwick {

PriceCurve::PriceCurve(std::int32_t base, long numerator, long divisor, unsigned long factor)
    : _base(base),
      _numerator(numerator),
      _divisor(divisor > 0 ? divisor : 1),
      _factor(factor),
      _price(base) {}

PriceCurve PriceCurve::Compound(std::int32_t base, long numerator, long divisor) {
    return PriceCurve(base, numerator, divisor, 0);
}

PriceCurve PriceCurve::Power(std::int32_t base, unsigned long factor) {
    return PriceCurve(base, 1, 1, factor);
}

std::int32_t PriceCurve::ClampCount(std::int32_t count) {
    if (count >= 0 && count <= MaxSteps) return count;
    engine::Log::Warning("价格计数" + std::to_string(count) + "超出范围，按" +
                         std::to_string(count < 0 ? 0 : MaxSteps) + "计算");
    return count < 0 ? 0 : MaxSteps;
}

const mpz_class& PriceCurve::At(std::int32_t count) {
    count = ClampCount(count);
    if (_factor != 0) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), _factor, static_cast<unsigned long>(count));
        _price = _base * power;
        _count = count;
        return _price;
    }
    // Truncation loses remainders, so a lower count cannot be reached by dividing back and is
    // recomputed from the base.
    if (count < _count) {
        _price = _base;
        _count = 0;
    }
    for (; _count < count; ++_count) {
        // Multiplies before dividing: at 11/10, 10 becomes 110/10 = 11, while 9 becomes 99/10 = 9
        // and stays there.
        mpz_class next = _price * _numerator / _divisor;
        if (next == _price) {  // truncation holds it here for good
            // Jumps to the requested count, as the remaining steps would change nothing.
            _count = count;
            break;
        }
        _price = std::move(next);
    }
    return _price;
}

}  // namespace tarnwick
