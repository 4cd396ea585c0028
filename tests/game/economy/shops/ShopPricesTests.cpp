// The price rules: the tap upgrade's rounded compounding and the levelled rows' rounded factors.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "game/economy/shops/ShopPrices.h"

namespace {

using namespace tarnwick;

std::vector<long> Prices(int levels, const std::function<mpz_class(int)>& price) {
    std::vector<long> out;
    for (int level = 0; level < levels; ++level) out.push_back(price(level).get_si());
    return out;
}

TEST(TapUpgradePrice, RoundsEachStepHalvesAwayFromZeroAndContinuesFromTheRoundedPrice) {
    EXPECT_EQ(Prices(9, [](int l) { return TapUpgradePrice(l, 1.25); }),
              (std::vector<long>{10, 13, 16, 20, 25, 31, 39, 49, 61}));
    EXPECT_EQ(TapUpgradeGain(0, 2.7), 2);  // cut toward zero
    EXPECT_EQ(TapUpgradeGain(4, 2.7), 13);
    // Beyond the doubles' range the price stays finite and the loop ends.
    EXPECT_GT(TapUpgradePrice(MaxShopLevel, 99.0), mpz_class(1e300));
}

TEST(LevelUpgradeCost, TheTwoShopsScalesGiveTheirOwnSequences) {
    const double g = 1.15f;  // the asset's single-precision value, widened
    EXPECT_EQ(Prices(6, [&](int l) { return LevelUpgradeCost(100, g, l, 100000); }),
              (std::vector<long>{100, 114, 150, 228, 398, 800}));
    EXPECT_EQ(Prices(6, [&](int l) { return LevelUpgradeCost(100, g, l, 10000); }),
              (std::vector<long>{100, 115, 152, 231, 404, 812}));
    // 1.15 rounded to four places is just below 1.15 in doubles: 114999 at the larger scale.
    EXPECT_EQ(ScaledFactor(RoundToFourPlacesHalfEven(std::pow(g, 1)), 100000), 114999);
    EXPECT_EQ(ScaledFactor(RoundToFourPlacesHalfEven(std::pow(g, 1)), 10000), 11500);
}

TEST(LevelUpgradeCost, RoundsHalvesToEvenAndSaturatesTheFactor) {
    // 2.5 and 3.5 ten-thousandths are exact in doubles once scaled: halves go to the even digit.
    for (const auto& [r, expected] : {std::pair{2.5, 2.0}, std::pair{3.5, 4.0}, std::pair{2.6, 3.0}}) {
        SCOPED_TRACE(r);
        EXPECT_DOUBLE_EQ(RoundToFourPlacesHalfEven(r / 10000) * 10000, expected);
    }
    EXPECT_EQ(ScaledFactor(1e12, 10000), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ScaledFactor(-1e12, 10000), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ScaledFactor(std::numeric_limits<double>::infinity(), 10000),
              std::numeric_limits<std::int32_t>::max());
    // A saturated factor still grows the price by whole factors.
    const mpz_class saturated = LevelUpgradeCost(10000, 50.0, 10, 10000);
    EXPECT_GT(saturated, LevelUpgradeCost(10000, 50.0, 9, 10000));
}

}  // namespace
