/*
 * Computes shop prices by starting from the base price and applying one level after another. The
 * tap price runs in doubles, the row price in big integers with whole-number factors, and both cut
 * or round at every level, so a rounding carries into the later levels.
 */
#include "game/economy/shops/ShopPrices.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace tarnwick {

mpz_class TapUpgradePrice(int level, double growth) {
    double running = 10;
    mpz_class price = 10;
    for (int k = 1; k <= level; ++k) {
        const double next = std::round(running * growth);  // std::round: halves away from zero
        // Past the doubles' range the price stays at the largest one rather than turning infinite.
        if (!std::isfinite(next)) {
            price = mpz_class(DBL_MAX);
            break;
        }
        price = mpz_class(next);
        // Going on from the rounded price matters: with growth 1.25 level 4 costs 25, while 10 ×
        // 1.25^4 rounded once would give 24.
        running = price.get_d();
    }
    return price;
}

mpz_class TapUpgradeGain(int level, double gainPerLevel) {
    const double gain = std::trunc(gainPerLevel * (static_cast<double>(level) + 1));
    return mpz_class(std::isfinite(gain) ? gain : DBL_MAX);
}

double RoundToFourPlacesHalfEven(double r) {
    return std::nearbyint(r * 10000.0) / 10000.0;  // the default rounding mode: halves to even
}

std::int32_t ScaledFactor(double r, std::int32_t scale) {
    const double scaled = std::trunc(r * static_cast<double>(scale));
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(scaled)) return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (scaled <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

mpz_class LevelUpgradeCost(const mpz_class& itemCost, double g, int level, std::int32_t scale) {
    mpz_class cost = itemCost;
    for (int i = 1; i <= level; ++i) {
        const double r = RoundToFourPlacesHalfEven(std::pow(g, i));
        cost *= ScaledFactor(r, scale);
        // Cut at every level: cost 101, g 1.5 and scale 10000 give 151 at level 1 and, with the
        // factor 2.25, 339 at level 2.
        mpz_tdiv_q_ui(cost.get_mpz_t(), cost.get_mpz_t(), static_cast<unsigned long>(scale));
    }
    return cost;
}

}  // namespace tarnwick
