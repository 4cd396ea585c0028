/*
 * Computes each price as a base plus an increment times a power of the purchase counter, in long
 * double, and clamps the result before it is narrowed to 32 bits.
 */
#include "game/ui/gameplay/GameplayPrices.h"

#include <algorithm>
#include <limits>

#include "game/app/configs/CoreConfig.h"

namespace tarnwick {

namespace {
std::int32_t Held(long double value) {
    // The clamp must come before the cast, since converting a floating value outside the integer's
    // range is undefined.
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp<long double>(value, lo, hi));
}
// With base 100, increment 10 and counter 3, powers 1, 2 and 3 give 130, 190 and 370. A counter of
// 0 leaves the base price.
long double Price(std::int32_t base, std::int32_t increment, std::int32_t counter, int power) {
    long double grown = 1;
    for (int i = 0; i < power; ++i) grown *= counter;
    return static_cast<long double>(base) + grown * increment;
}
}  // namespace

std::int32_t GameplayPrices::Spawn(const CoreConfig& core, std::int32_t carsBought) {
    return Held(Price(core.SpawnCost, core.SpawnCostIncrement, carsBought, 1));
}

std::int32_t GameplayPrices::Merge(const CoreConfig& core, std::int32_t mergesBought) {
    return Held(Price(core.MergeCost, core.MergeCostIncrement, mergesBought, 1));
}

std::int32_t GameplayPrices::Upgrade(const CoreConfig& core, std::int32_t upgradesBought) {
    return Held(Price(core.UpgradeCost, core.UpgradeCostIncrement, upgradesBought, 2));
}

std::int32_t GameplayPrices::Unlock(const CoreConfig& core, std::int32_t unlocksBought) {
    return Held(Price(core.UnlockCost, core.UnlockCostIncrement, unlocksBought, 3));
}

std::int64_t GameplayPrices::MaxCars(const CoreConfig& core, std::int32_t areasOpened) {
    // Widening before the multiplication keeps a large area count from overflowing 32 bits.
    return std::int64_t(core.MinCars) + std::int64_t(areasOpened) * core.MaxCarsPerCity;
}

}  // namespace tarnwick
