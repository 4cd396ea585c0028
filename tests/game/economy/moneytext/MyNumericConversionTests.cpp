/*
 * Checks how a big integer amount becomes Chinese money text in groups of four digits, and the
 * table of unit names behind it.
 */
#include "game/economy/moneytext/MyNumericConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarnwick::MyNumericConversion;

mpz_class Amount(const std::string& decimal) {
    return mpz_class(decimal, 10);
}
std::string Pow10(int exponent) {
    return "1" + std::string(exponent, '0');
}

TEST(MyNumericConversionTest, AmountsShowAtMostTwoUnitGroups) {
    struct Case {
        std::string amount;
        std::string text;
    };
    // 123456789 is 1 × 10^8 + 2345 × 10^4 + 6789: the two highest groups are shown and 6789 is
    // dropped. A negative amount stays plain digits, and from 10^180 on a fixed text is shown.
    const Case cases[] = {
        {"0", "0"},
        {"9999", "9999"},
        {"10000", "1万"},
        {"10001", "1万1"},  // exact remainder, no zero fill
        {"10005", "1万5"},
        {"15000", "1万5000"},
        {"20000", "2万"},
        {"99999999", "9999万9999"},
        {"100000000", "1亿"},
        {"100000001", "1亿0万"},  // digits below the second group are dropped
        {"123456789", "1亿2345万"},
        {"1234567890123", "1兆2345亿"},
        // Beyond a double's 16 digits the groups are still exact.
        {"99999999999999999999", "9999京9999兆"},
        {"-50000", "-50000"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {Pow10(176), "1铌"},
        {"9" + std::string(179, '9'), "9999铌9999锆"},
        {Pow10(180), "钱太多装不下"},
        {Pow10(240), "钱太多装不下"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyNumericConversion::ConvertNumberToString(Amount(c.amount)), c.text) << c.amount;
}

// Index i names 10^(4i), so 44 is 10^176 and its four digits end just below 10^180.
TEST(MyNumericConversionTest, UnitTableHasFortyFiveNamesFromSingleYuan) {
    EXPECT_STREQ(MyNumericConversion::unitNames[0], "");
    EXPECT_STREQ(MyNumericConversion::unitNames[1], "万");
    EXPECT_STREQ(MyNumericConversion::unitNames[44], "铌");
}

}  // namespace
