// The rules under the cards: the price level and prices that follow the balance, prizes as big
// integers at every level, the shop's data refusing empty lists, and the NiuNiu evaluator by
// its own rule over every hand.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "features/lottery/LotteryConfig.h"
#include "features/lottery/LotteryPanel.h"
#include "features/lottery/LotteryPrize.h"
#include "features/lottery/NiuNiuGame.h"

using features::LotteryPanel;
using features::LotteryPrize;
using features::NiuNiuGame;

namespace {

// Parses decimal text, so an expected value can be larger than any integer literal. GMP's
// constructor throws on text that is not a number, so a typo here fails the test instead of
// comparing as zero.
mpz_class Big(const char* digits) {
    return mpz_class(digits);
}

TEST(LotteryPrices, TheLevelFollowsTheBalanceAndLevelsOneAndTwoShareThePrice) {
    // Neighbouring rows sit on both sides of each step: 999999 is level 1 and 1000000 is level 2,
    // then every two further digits add a level (9 digits give 3, 11 digits give 4). From level 3
    // on the price grows a hundredfold per level. A negative balance counts as level 1.
    const struct {
        const char* money;
        int level;
        const char* priceOneThree;
        const char* priceTwoFour;
    } cases[] = {
        {"0", 1, "10000", "1000"},
        {"999999", 1, "10000", "1000"},
        {"1000000", 2, "10000", "1000"},
        {"99999999", 2, "10000", "1000"},
        {"100000000", 3, "1000000", "100000"},
        {"9999999999", 3, "1000000", "100000"},
        {"10000000000", 4, "100000000", "10000000"},
        {"-5", 1, "10000", "1000"},
    };
    for (const auto& c : cases) {
        const int level = LotteryPrize::LevelFor(Big(c.money));
        EXPECT_EQ(level, c.level) << c.money;
        EXPECT_EQ(LotteryPanel::GetPrice(level), Big(c.priceOneThree)) << c.money;
        EXPECT_EQ(LotteryPanel::GetPrice(level, false), Big(c.priceTwoFour)) << c.money;
    }
    // 100000000 is the first balance beyond level 2, as the rows for 99999999 and 100000000 show.
    EXPECT_EQ(LotteryPanel::GetValueByLevel(2), Big("100000000"));
    // Far beyond any 64-bit balance the level still counts two digits a step.
    EXPECT_EQ(LotteryPrize::LevelFor(mpz_class("1" + std::string(60, '0'))), 29);
}

TEST(LotteryPrices, PrizesAreMultiplesOfThePriceExceptTheHalfPriceEntryAndStayBigIntegers) {
    // The entry 1000 is not a factor but stands for half the price, and the halving drops the
    // remainder: 1001 gives 500. Other entries multiply, so 3 at 10000 gives 30000.
    EXPECT_EQ(LotteryPrize::PrizeFor(1000, 10000), 5000);
    EXPECT_EQ(LotteryPrize::PrizeFor(1000, 1001), 500);
    EXPECT_EQ(LotteryPrize::PrizeFor(3, 10000), 30000);
    const mpz_class price = Big("100000000000000000000");  // 10^20, a price of level 10
    EXPECT_EQ(LotteryPrize::PrizeFor(50, price), Big("5000000000000000000000"));
    EXPECT_GT(LotteryPrize::PrizeFor(50, price), mpz_class(std::to_string(LLONG_MAX)));
    // The draw is random, so the loop accepts either outcome of the two-entry list and does not
    // demand that both turn up.
    for (int i = 0; i < 50; ++i) {
        const mpz_class prize = LotteryPrize::Draw({1000, 7}, price);
        EXPECT_TRUE(prize == price / 2 || prize == 7 * price) << prize.get_str();
    }
    engine::Log::SetStderr(false);
    EXPECT_EQ(LotteryPrize::Draw({}, price), 0) << "nothing is drawn from an empty list";
    engine::Log::SetStderr(true);
}

TEST(LotteryData, TheAuthoredDataLoadsAndEmptyOrMissingListsAreRefused) {
    const auto authored =
        features::LotteryConfig::Load(std::filesystem::path(RICH_ASSET_DIR) / "config" / "lottery.json");
    // An assertion that stops the test, because the lines below dereference the result.
    ASSERT_TRUE(authored);
    for (const auto& card : authored->cards) EXPECT_FALSE(card.prizes.empty());
    EXPECT_EQ(authored->cards[0].lines, 4);
    EXPECT_GE(authored->cards[2].lines, 4);

    const std::string good = R"({"prizes": [1, 2], "lines": 4})";
    // Puts the card under test in second place, so its errors are reported under cards[1]. The
    // other three are valid, which leaves the second card as the only possible cause of a refusal.
    auto with = [&](const std::string& second) {
        return R"({"cards": [)" + good + "," + second + "," + good +
               R"(, {"prizes": [1], "lines": 2, "numbersPerLine": 3}]})";
    };
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) { lines.push_back(line.text); });
    engine::Log::SetStderr(false);
    // The control case: with a valid second card the whole text parses, so the refusals below do
    // not come from the template.
    EXPECT_TRUE(features::LotteryConfig::Parse(with(R"({"prizes": [3], "lines": 2})"), "lottery.json"));
    const struct {
        std::string card;
        const char* field;
    } bad[] = {
        {R"({"prizes": [], "lines": 2})", "cards[1].prizes"},
        {R"({"lines": 2})", "cards[1].prizes"},
        {R"({"prizes": [0], "lines": 2})", "cards[1].prizes"},
        {R"({"prizes": [2], "lines": 0})", "cards[1].lines"},
        {R"({"prizes": [2]})", "cards[1].lines"},
    };
    for (const auto& c : bad) {
        // Cleared for each case, so that the last line checked below was logged by this parse and
        // not by the one before.
        lines.clear();
        EXPECT_FALSE(features::LotteryConfig::Parse(with(c.card), "lottery.json")) << c.card;
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(std::string("lottery.json: ") + c.field), std::string::npos)
            << lines.back();
    }
    EXPECT_FALSE(features::LotteryConfig::Parse("{\"cards\": []}", "lottery.json"));
    EXPECT_FALSE(features::LotteryConfig::Parse("not json", "lottery.json"));
    engine::Log::SetStderr(true);
    engine::Log::RemoveSink(sink);
}

TEST(NiuNiu, TheEvaluatorFollowsItsOwnRule) {
    // For a hand that sums to more than ten, a remainder of 0 is reported as 10, while 0 itself is
    // kept for hands of ten or less. So 10, 10, 10, 5, 3 gives 38 - 30 = 8, but 10, 10, 10, 5, 5
    // leaves 10 after the triple and gives 10, not 0.
    const struct {
        std::array<int, 5> hand;
        int result;
    } cases[] = {
        {{10, 10, 10, 5, 3}, 8},   // the first triple (30) decides
        {{1, 1, 1, 1, 1}, 0},      // a sum of 10 or less has no niu
        {{1, 2, 3, 2, 2}, 0},      // sum exactly 10
        {{1, 1, 1, 1, 9}, 3},      // a triple ending like the sum
        {{1, 1, 1, 1, 7}, 2},      // the largest triple below ten
        {{3, 10, 13, 13, 2}, 2},   // no triple qualifies: best is -1
        {{10, 10, 10, 5, 5}, 10},  // triple and pair both multiples of ten
        {{13, 13, 4, 5, 5}, 10},   // K counts 13: 13 + 13 + 4 = 30
        {{11, 12, 13, 1, 2}, 10},  // J Q K at face value: no triple qualifies, (39 + 1) mod 10 = 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(NiuNiuGame::CalculateNiu(c.hand), c.result)
            << c.hand[0] << "," << c.hand[1] << "," << c.hand[2] << "," << c.hand[3] << "," << c.hand[4];
}

// Five independent loops give 13^5 = 371293 ordered hands. They include every order of the same
// cards and five of one rank, so the range is proved for more than a four-suit deck can deal.
TEST(NiuNiu, EveryHandOfTheDeckEvaluatesWithinZeroToTen) {
    std::array<int, 11> seen{};
    std::array<int, 5> h{};
    for (h[0] = 1; h[0] <= 13; ++h[0])
        for (h[1] = 1; h[1] <= 13; ++h[1])
            for (h[2] = 1; h[2] <= 13; ++h[2])
                for (h[3] = 1; h[3] <= 13; ++h[3])
                    for (h[4] = 1; h[4] <= 13; ++h[4]) {
                        const int r = NiuNiuGame::CalculateNiu(h);
                        // These stop the test at once, because the result is used as an index into
                        // the eleven counters.
                        ASSERT_GE(r, 0);
                        ASSERT_LE(r, 10);
                        ++seen[std::size_t(r)];
                    }
    // Without this an evaluator that returned one constant would pass the range check.
    for (int r = 0; r <= 10; ++r) EXPECT_GT(seen[std::size_t(r)], 0) << "result " << r << " never occurs";
}

}  // namespace
