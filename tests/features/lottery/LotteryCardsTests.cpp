// Cards 2 to 4 where they differ from card 1: their draws, decoys, win rules, thresholds and
// buy-again labels, and card 3's NiuNiu decoy and its exceptions.
#include <gtest/gtest.h>

#include "LotteryFixture.h"
#include "features/lottery/LotteryErasure2.h"
#include "features/lottery/LotteryErasure3.h"
#include "features/lottery/LotteryErasure4.h"

using features::LotteryErasure2;
using features::LotteryErasure3;
using features::LotteryErasure4;

namespace lottery_test {
namespace {

// The draws are random, so the ranges are checked over 15 cards. Each round opens with exactly the
// price, which leaves nothing after buying: the final balance is then the winnings alone.
TEST_F(LotteryTest, CardTwoDrawsOneDecoyBelowTheWinningNumberAndPaysEqualNumbersAtHalf) {
    for (int round = 0; round < 15; ++round) {
        OpenWith(1000);
        auto* card = Buy<LotteryErasure2>(2);
        ASSERT_NE(card, nullptr);
        const mpz_class price = 1000;
        EXPECT_GE(card->WinningNumber, 20);
        EXPECT_LE(card->WinningNumber, 89);
        EXPECT_EQ(card->WinningNumber_T->Text(), std::to_string(card->WinningNumber));
        int decoys = 0;
        mpz_class expected;
        for (const auto& line : card->myLotter) {
            EXPECT_EQ(line->CurrentNumber_T->Text(), std::to_string(line->CurrentNumber));
            // The decoy is known by its prize, 1000 times the price. Its number lies 1 to 10 below
            // the winning one, so for 20 it is 10 to 19, and it can't match.
            if (line->CurrentBonus == 1000 * price) {
                ++decoys;
                EXPECT_GE(line->CurrentNumber, card->WinningNumber - 10);
                EXPECT_LE(line->CurrentNumber, card->WinningNumber - 1);
            } else {
                EXPECT_GE(line->CurrentNumber, 10);
                EXPECT_LE(line->CurrentNumber, 92);
            }
            // Added up from the drawn lines before any scratching, by the same rule the card must
            // follow: an equal number pays its line's bonus.
            if (line->CurrentNumber == card->WinningNumber) expected += line->CurrentBonus;
        }
        EXPECT_EQ(decoys, 1);
        ScratchTo(*card, 0.45f);
        EXPECT_FALSE(card->Ended());
        ScratchTo(*card, 1);
        ASSERT_TRUE(card->Ended()) << "card 2 ends at half";
        EXPECT_EQ(card->WinTotal, expected);
        EXPECT_EQ(Money(), expected);
        card->CloseThisPanel();
        Step();
    }
    // A card with a set outcome, since the random rounds may pass without a single win.
    OpenWith(1000);
    auto* card = Buy<LotteryErasure2>(2);
    card->myLotter[0]->CurrentNumber = card->WinningNumber;
    card->myLotter[0]->CurrentBonus = 2500;
    // One above the winning number removes chance matches, so the total can only come from the
    // first line's 2500.
    for (std::size_t i = 1; i < card->myLotter.size(); ++i)
        card->myLotter[i]->CurrentNumber = card->WinningNumber + 1;
    card->EndScratch();
    EXPECT_EQ(card->WinTotal, 2500);
    EXPECT_TRUE(card->myLotter[0]->WinningDisplays->ActiveSelf());
    EXPECT_FALSE(card->myLotter[1]->WinningDisplays->ActiveSelf());
}

TEST_F(LotteryTest, CardFourPaysEveryMatchingNumberAndShowsItsPriceInDigits) {
    for (int round = 0; round < 15; ++round) {
        OpenWith(1000);
        auto* card = Buy<LotteryErasure4>(4);
        ASSERT_NE(card, nullptr);
        EXPECT_GE(card->WinningNumber, 20);
        EXPECT_LE(card->WinningNumber, 79);
        int decoys = 0;
        for (const auto& line : card->myLotter) {
            // With a price of 1000 this is again the prize of 1000 times the price. Every number
            // on that line must miss the winning one; other lines may match by chance, so no total
            // is checked in these rounds.
            const bool decoy = line->CurrentBonus == 1000 * 1000;
            decoys += decoy ? 1 : 0;
            for (const auto& child : line->LotterLine_Child) {
                EXPECT_GE(child.CurrentNumber, 0);
                EXPECT_LE(child.CurrentNumber, 99);
                if (decoy) {
                    EXPECT_NE(child.CurrentNumber, card->WinningNumber);
                }
            }
        }
        EXPECT_EQ(decoys, 1);
        ScratchTo(*card, 0.5f);
        EXPECT_FALSE(card->Ended());
        ScratchTo(*card, 1);
        ASSERT_TRUE(card->Ended()) << "card 4 ends at 0.55";
        card->CloseThisPanel();
        Step();
    }
    // A balance of 24 digits doesn't fit in 64 bits. The price is read from the shop after
    // opening, so the button's label is compared with its exact digits.
    const mpz_class big("123456789012345678901234");
    OpenWith(big);
    auto* card = Buy<LotteryErasure4>(4);
    const mpz_class price = shop->PriceOf(4);
    // Clears every chance match first. Then numbers 0 and 2 of the second line match, and its
    // prize of 7 prices is paid for each: 2 * 7 = 14 prices.
    for (auto& line : card->myLotter)
        for (auto& child : line->LotterLine_Child) child.CurrentNumber = card->WinningNumber + 1;
    auto& line = *card->myLotter[1];
    line.CurrentBonus = 7 * price;
    line.LotterLine_Child[0].CurrentNumber = card->WinningNumber;
    line.LotterLine_Child[2].CurrentNumber = card->WinningNumber;
    card->EndScratch();
    EXPECT_EQ(card->WinTotal, 14 * price) << "two matches on a line pay its prize twice";
    EXPECT_TRUE(line.LotterLine_Child[0].WinningDisplays->ActiveSelf());
    EXPECT_FALSE(line.LotterLine_Child[1].WinningDisplays->ActiveSelf());
    // The label is looked up as the button's first child, so the order of the button's children
    // matters here.
    const auto* again = card->ErasureAgainBtns->GetSceneObject().Child(0)->GetComponent<engine::Label>();
    EXPECT_EQ(again->Text(), price.get_str()) << "plain digits, unlike the shop's label";
    EXPECT_NE(shop->Lottery4Price_T->Text(), price.get_str());
}

// A card 3 whose hands are set by the test after its first frame.
class NiuNiuCardTest : public LotteryTest {
protected:
    // Returns a bought card or, for a series, one from the combo. The step matters: the hands are
    // dealt on the card's first frame, so a hand set earlier would be dealt over. The result is
    // null if the shop gives no card 3.
    LotteryErasure3* Card(bool series = false) {
        OpenWith(10000);
        LotteryErasure3* card = series ? dynamic_cast<LotteryErasure3*>(shop->NextComboLottery(3, 5))
                                       : dynamic_cast<LotteryErasure3*>(shop->Buy(3));
        Step();
        return card;
    }
    static std::array<int, 5> Shown(const features::NiuNiuGame& hand) { return hand.NowShow; }
};

TEST_F(NiuNiuCardTest, TheDecoyCopiesTheDealerLoweredAfterOneSecond) {
    LotteryErasure3* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_GE(card->MyNiuNiu.size(), 4u);
    for (const auto& hand : card->MyNiuNiu)
        EXPECT_TRUE(hand->Dealt()) << "hands deal on the card's first frame";
    // 7 + 4 + 9 makes 20 and leaves 3 + 6, hence niu 9.
    card->EnemyNiuNiu->SetMyPai(3, 7, 4, 9, 6);  // niu 9
    std::vector<std::array<int, 5>> before;
    // Taken after the deal and before the decoy, so a difference later on can only come from the
    // decoy.
    for (const auto& hand : card->MyNiuNiu) before.push_back(hand->NowShow);
    Run(0.9);
    EXPECT_FALSE(card->DecoyShown());
    // 0.9 and then 1.1 seconds in all, one check on each side of the one-second delay.
    Run(0.2);
    ASSERT_TRUE(card->DecoyShown());
    int changed = 0;
    for (std::size_t i = 0; i < card->MyNiuNiu.size(); ++i) {
        if (card->MyNiuNiu[i]->NowShow == before[i]) continue;
        ++changed;
        EXPECT_LT(i, 4u);
        // The dealer's first four cards in reverse order with the second lowered by one, and the
        // fifth left in place: 3, 7, 4, 9, 6 becomes 9, 4, 6, 3, 6. The hand's niu must be worked
        // out anew from these cards.
        EXPECT_EQ(card->MyNiuNiu[i]->NowShow, (std::array<int, 5>{9, 4, 6, 3, 6}));
        EXPECT_EQ(card->MyNiuNiuBonus[i], 500 * 10000);
        EXPECT_EQ(card->MyNiuNiu[i]->MyNiu, features::NiuNiuGame::CalculateNiu({9, 4, 6, 3, 6}));
    }
    EXPECT_LE(changed, 1);  // the drawn hand may already have held those cards
    EXPECT_EQ(card->MyNiuNiu[0]->resultText->Text().rfind("牛", 0), 0u);
}

TEST_F(NiuNiuCardTest, NoDecoyWhenTheDealerHasOneOrAnAceSecondOrOnSeriesCards) {
    // In the first hand 5 + 5 + 10 makes 20 and leaves 11, so niu 1. In the second, lowering the
    // Ace would give a card of 0, which the check for values of at least 1 rules out.
    const struct {
        std::array<int, 5> dealer;
        const char* why;
    } cases[] = {{{5, 5, 10, 1, 10}, "dealer niu 1"}, {{5, 1, 8, 9, 2}, "an Ace second"}};
    for (const auto& c : cases) {
        LotteryErasure3* card = Card();
        const auto& e = c.dealer;
        card->EnemyNiuNiu->SetMyPai(e[0], e[1], e[2], e[3], e[4]);
        Run(1.5);
        EXPECT_FALSE(card->DecoyShown()) << c.why;
        for (const auto& hand : card->MyNiuNiu)
            for (int v : hand->NowShow) EXPECT_GE(v, 1) << c.why;
        card->CloseThisPanel();
        Step();
    }
    EXPECT_EQ(features::NiuNiuGame::CalculateNiu({5, 5, 10, 1, 10}), 1);
    // The same dealer hand gives a bought card its decoy, so here only the series makes the
    // difference. The card has also ended by itself within 1.5 seconds, with no scratching.
    LotteryErasure3* series = Card(true);
    series->EnemyNiuNiu->SetMyPai(3, 7, 4, 9, 6);
    Run(1.5);
    EXPECT_TRUE(series->Ended());
    EXPECT_FALSE(series->DecoyShown()) << "series cards have no decoy";
}

TEST_F(NiuNiuCardTest, AHandWinsOnlyAboveTheDealerAndTheCardEndsAtSixTenths) {
    LotteryErasure3* card = Card();
    // Three tens make 30, so the last two cards decide: 5 + 3 is 8, 5 + 4 is 9 and 5 + 5 is a full
    // niuniu. No three Aces add up to a multiple of ten, which gives 0.
    card->EnemyNiuNiu->SetMyPai(10, 10, 10, 5, 3);  // niu 8
    card->MyNiuNiu[0]->SetMyPai(10, 10, 10, 5, 3);  // 8: a tie loses
    card->MyNiuNiu[1]->SetMyPai(10, 10, 10, 5, 4);  // 9 wins
    card->MyNiuNiu[2]->SetMyPai(10, 10, 10, 5, 5);  // niuniu wins
    card->MyNiuNiu[3]->SetMyPai(1, 1, 1, 1, 1);     // 0 loses
    // Each bonus fills its own decimal place, so the total names the winners: 320 is hands 1 and
    // 2, while a paid tie would make it 321.
    card->MyNiuNiuBonus = std::vector<mpz_class>(card->MyNiuNiu.size(), mpz_class(0));
    card->MyNiuNiuBonus[0] = 1;
    card->MyNiuNiuBonus[1] = 20;
    card->MyNiuNiuBonus[2] = 300;
    card->MyNiuNiuBonus[3] = 4000;
    // Hands beyond the fourth get a losing 0, so the random deal can't light up or pay another
    // win.
    for (std::size_t i = 4; i < card->MyNiuNiu.size(); ++i) card->MyNiuNiu[i]->SetMyPai(1, 1, 1, 1, 1);
    EXPECT_EQ(card->MyNiuNiu[2]->resultText->Text(), "牛牛");
    EXPECT_EQ(card->MyNiuNiu[1]->resultText->Text(), "牛9");
    EXPECT_EQ(card->MyNiuNiu[3]->resultText->Text(), "牛0");
    EXPECT_EQ(card->MyNiuNiu[2]->ShowNums[4]->Text(), "5");
    // Half is enough to end card 2 but not this one, whose limit is six tenths.
    ScratchTo(*card, 0.5f);
    EXPECT_FALSE(card->Ended());
    ScratchTo(*card, 1);
    ASSERT_TRUE(card->Ended());
    EXPECT_EQ(card->WinTotal, 320);
    EXPECT_FALSE(card->MyNiuNiuWinGo[0]->ActiveSelf());
    EXPECT_TRUE(card->MyNiuNiuWinGo[2]->ActiveSelf());
}

}  // namespace
}  // namespace lottery_test
