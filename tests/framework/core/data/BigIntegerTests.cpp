// Decimal text and JSON forms of money amounts.
#include "framework/core/data/BigInteger.h"

#include <gtest/gtest.h>

namespace {

using quillon::TryParseBigInteger;

// Checks the conversions between money amounts and text or JSON, with values chosen at the edges
// of 64 bits and beyond. Parsing and reading report failure through their result, while the direct
// JSON conversion throws. Writing offers a text form for any size and a number form that is
// refused when the value does not fit.
TEST(BigIntegerTest, ParsesSignedDecimalTextAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool ok;
        const char* value;
    };
    for (const Case& c :
         std::vector<Case>{{"0", true, "0"},
                           {"-5", true, "-5"},
                           {"+12", true, "12"},
                           {"123456789012345678901234567890", true, "123456789012345678901234567890"},
                           {"", false, ""},
                           {"-", false, ""},
                           {" 1", false, ""},
                           {"1e5", false, ""},
                           {"0x10", false, ""},
                           {"12abc", false, ""},
                           {"+-1", false, ""}}) {
        // 99 is a marker: after a refused text it must still be there, so a caller can load its
        // default first and ignore a failed parse.
        mpz_class out(99);
        EXPECT_EQ(TryParseBigInteger(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? mpz_class(c.value) : mpz_class(99)) << c.text;
    }
    EXPECT_EQ(quillon::ToDecimalString(mpz_class("-123456789012345678901234567890")),
              "-123456789012345678901234567890");
}

TEST(BigIntegerTest, ReadsJsonNumbersAndStringsAndWritesEither) {
    mpz_class out;
    // The largest unsigned 64-bit value, which a reader going through a signed type would turn
    // into -1.
    EXPECT_TRUE(quillon::TryReadBigInteger(nlohmann::json::parse("18446744073709551615"), out));
    EXPECT_EQ(out, mpz_class("18446744073709551615"));
    EXPECT_TRUE(quillon::TryReadBigInteger(nlohmann::json(-42), out));
    EXPECT_EQ(out, -42);
    // A floating-point number is accepted when it is whole, as 1e20 is. 1.5 in the list below has
    // a fraction and is refused.
    EXPECT_TRUE(quillon::TryReadBigInteger(nlohmann::json(1e20), out));
    EXPECT_EQ(out, mpz_class("100000000000000000000"));
    EXPECT_TRUE(quillon::TryReadBigInteger(nlohmann::json("987654321098765432109876543210"), out));
    EXPECT_EQ(out, mpz_class("987654321098765432109876543210"));
    for (const char* bad : {"1.5", "\"abc\"", "null", "[1]", "true"})
        EXPECT_FALSE(quillon::TryReadBigInteger(nlohmann::json::parse(bad), out)) << bad;

    EXPECT_EQ(quillon::BigIntegerToJsonString(mpz_class(-7)).dump(), "\"-7\"");
    nlohmann::json number;
    // The smallest signed 64-bit value still fits a JSON number. 18446744073709551616 is one more
    // than the unsigned maximum, so it is refused instead of rounded.
    EXPECT_TRUE(quillon::TryBigIntegerToJsonNumber(mpz_class("-9223372036854775808"), number));
    EXPECT_EQ(number.dump(), "-9223372036854775808");
    EXPECT_FALSE(quillon::TryBigIntegerToJsonNumber(mpz_class("18446744073709551616"), number));
    // There is no result flag on this path, so bad text has to surface as an exception.
    EXPECT_THROW(nlohmann::json::parse("\"x\"").get<mpz_class>(), nlohmann::json::type_error);
}

}  // namespace
