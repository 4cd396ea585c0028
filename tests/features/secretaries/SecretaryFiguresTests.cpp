// A secretary's figures per level from its price, and the names of the 27 types.
#include <gtest/gtest.h>

#include "features/secretaries/MySecretary.h"
#include "features/secretaries/SecretaryFigures.h"

namespace {

// Checks the pure calculations behind the panel: figures from price, level and base offline gain,
// and the mapping between type names and values. Amounts are compared as decimal text, so every
// digit counts. In FigureCase, income starts from the price's thousandth, while the upgrade cost
// starts from a unit of at least 80,000 and is a thousand times larger.
struct FigureCase {
    const char* price;
    int level;
    const char* income;
    const char* upgradeCost;
};

TEST(SecretaryFigures, IncomeAndUpgradeCostGrowByAFifthPerLevel) {
    const FigureCase cases[] = {
        {"200000000", 1, "240000", "240000000"},
        {"200000000", 2, "288000", "288000000"},
        {"90000", 1, "108", "96000000"},  // below 80,000,000 the unit is 80,000
        {"79999999", 1, "95998", "96000000"},
        {"80000000", 1, "96000", "96000000"},  // from there its thousandth, here 80,000 as well
        {"100000000", 1, "120000", "120000000"},
        {"80000", 1, "96", "96000000"},
        {"495000000", 0, "495000", "0"},  // not yet levelled: the bare thousandth, nothing to pay
        {"999", 3, "0", "138240000"},     // every step truncates
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " at level " + std::to_string(c.level));
        // For 79999999 the thousandth is 79,999; a fifth more is 95,998.8, cut to 95998. For 999
        // it is already 0 and stays 0, but the cost is 80,000 x 1.728 x 1000 = 138240000.
        const auto figures = features::ComputeSecretaryFigures(mpz_class(c.price), c.level, 0.05f);
        EXPECT_EQ(figures.income.get_str(), c.income);
        EXPECT_EQ(figures.upgradeCost.get_str(), c.upgradeCost);
    }
}

TEST(SecretaryFigures, EachLevelPastTheFirstAddsFivePercentOffline) {
    EXPECT_FLOAT_EQ(features::ComputeSecretaryFigures(1000000, 0, 0.06f).offlineGain, 0.06f);
    EXPECT_FLOAT_EQ(features::ComputeSecretaryFigures(1000000, 1, 0.06f).offlineGain, 0.06f);
    // Two levels past the first: 0.06 + 2 x 0.05.
    EXPECT_NEAR(features::ComputeSecretaryFigures(1000000, 3, 0.06f).offlineGain, 0.16f, 1e-6);
    int steps = 0;
    features::ComputeSecretaryFigures(1000000, 4, 0.05f, [&](int level, const mpz_class&) {
        EXPECT_EQ(level, 4);
        ++steps;
    });
    // The callback runs once per level step and gets the final level each time.
    EXPECT_EQ(steps, 4);
}

TEST(MySecretary, TheValueIsStyleTimesNinePlusClothingTimesThreePlusFigure) {
    EXPECT_EQ(features::SecretaryTypeName(0), "YJ_LF_TM");
    EXPECT_EQ(features::SecretaryTypeName(5), "YJ_NP_GT");
    EXPECT_EQ(features::SecretaryTypeName(9), "CY_LF_TM");
    // 2 x 9 + 2 x 3 + 2 = 26, the highest value.
    EXPECT_EQ(features::SecretaryTypeName(26), "LL_JK_GT");
    EXPECT_EQ(features::SecretaryValueOf("LL_LF_TM"), 18);
    // One unknown part makes the whole name invalid.
    EXPECT_EQ(features::SecretaryValueOf("LL_XX_TM"), std::nullopt);
    EXPECT_EQ(features::SecretaryTypeName(27), "");
}

}  // namespace
