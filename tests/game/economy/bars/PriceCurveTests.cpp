// The bars' price curves: each step truncates, so a small price can stop rising; the unlock
// price is exact; a damaged counter neither hangs nor blows up.
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/bars/PriceCurve.h"

namespace {

using tarnwick::PriceCurve;

struct CurveCase {
    const char* name;
    PriceCurve curve;
    std::vector<long> prices;  // for counts 0, 1, 2, ...
};

TEST(PriceCurve, EachPurchaseRaisesThePriceByItsTruncatedStep) {
    CurveCase cases[] = {
        {"spawn from 100", PriceCurve::Compound(100, 1050, 1000), {100, 105, 110, 115, 120, 126}},
        {"merge from 100", PriceCurve::Compound(100, 11, 10), {100, 110, 121, 133, 146}},
        {"upgrade from 100", PriceCurve::Compound(100, 105, 100), {100, 105, 110, 115, 120, 126}},
        {"unlock from 1000", PriceCurve::Power(1000, 4), {1000, 4000, 16000}},
        {"a spawn price of 19 never rises", PriceCurve::Compound(19, 1050, 1000), {19, 19, 19, 19, 19, 19}},
        {"the authored spawn price of 20 rises",
         PriceCurve::Compound(20, 1050, 1000),
         {20, 21, 22, 23, 24, 25}},
    };
    for (CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t n = 0; n < c.prices.size(); ++n)
            EXPECT_EQ(c.curve.At(static_cast<std::int32_t>(n)), c.prices[n]) << "count " << n;
        // Asked out of order (a counter that fell back), it answers the same.
        EXPECT_EQ(c.curve.At(1), c.prices[1]);
        EXPECT_EQ(c.curve.At(0), c.prices[0]);
    }
    EXPECT_EQ(PriceCurve::Compound(19, 1050, 1000).At(1000000), 19);
}

TEST(PriceCurve, ADamagedCounterCountsAsNoneOrAsTheLimit) {
    PriceCurve spawn = PriceCurve::Compound(100, 1050, 1000);
    EXPECT_EQ(spawn.At(-5), 100);
    PriceCurve unlock = PriceCurve::Power(1000, 4);
    const mpz_class capped = unlock.At(2000000000);
    mpz_class expected;
    mpz_ui_pow_ui(expected.get_mpz_t(), 4, PriceCurve::MaxSteps);
    EXPECT_EQ(capped, expected * 1000);
    EXPECT_EQ(PriceCurve::ClampCount(2000000000), PriceCurve::MaxSteps);
}

}  // namespace
