#pragma once
// The price rules of the tap upgrade and of the levelled shop rows (income items, employees).
#include <gmpxx.h>

#include <cstdint>

namespace tarnwick {

// Stored levels above this are damaged saves: the price loops run once per level.
constexpr int MaxShopLevel = 5000;

// The tap upgrade at `level`: from 10, each level multiplies the running price by `growth` and
// rounds it to whole money, halves away from zero (1.25 gives 10, 13, 16, 20, 25, 31, ...).
mpz_class TapUpgradePrice(int level, double growth);
// InitUpgradeInfo × (level + 1), cut toward zero.
mpz_class TapUpgradeGain(int level, double gainPerLevel);

// r × 10^4 rounded to a whole number with halves to even, divided by 10^4.
double RoundToFourPlacesHalfEven(double r);
// r × scale cut toward zero into a signed 32-bit integer, saturating at its limits.
std::int32_t ScaledFactor(double r, std::int32_t scale);
// A shop row's price at `level`: the purchase price multiplied, for every level i up to it, by
// the factor of g^i rounded to four places, over `scale` (income items 100000, employees 10000).
mpz_class LevelUpgradeCost(const mpz_class& itemCost, double g, int level, std::int32_t scale);

}  // namespace tarnwick
