// The shop and the life cycle every card shares, shown on card 1: buying, prices fixed while the
// shop is open, the end of a card at its threshold paying its winners once, the double, the free
// series of ten, buy again and close, and a closed card that late answers never touch.
#include <gtest/gtest.h>

#include "LotteryFixture.h"
#include "features/lottery/LotteryErasure.h"
#include "features/lottery/LotteryPrize.h"
#include "game/economy/moneytext/MyNumericConversion.h"

using features::LotteryCard;
using features::LotteryErasure;

namespace lottery_test {
namespace {

// Works out the prize from the card's lines, independently of the card's own sum. Only a strictly
// greater count wins: 51 against 50 adds the bonus, 50 against 50 adds nothing. With no winning
// line the sum stays 0.
mpz_class ExpectedWins(const LotteryErasure& card) {
    mpz_class sum;
    for (const auto& line : card.LotteryLines)
        if (line.MyCount > line.EnemyCount) sum += line.Bonus;
    return sum;
}

TEST_F(LotteryTest, BuyingTakesThePriceFromTheBalanceOnlyAndAShortfallShowsTheToast) {
    OpenWith(25000);
    auto* card = Buy<LotteryErasure>(1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Money(), 15000);
    EXPECT_EQ(data->AllMoney(), 0) << "a purchase leaves the lifetime total";
    EXPECT_FALSE(card->ComboLottery);
    EXPECT_TRUE(Shown(card->CloseThisBtns));
    EXPECT_TRUE(Shown(card->OpenComboBtns));
    EXPECT_EQ(card->GetSceneObject().Parent(), shop->ShowParentParent.Get());

    // One below the price of 10000. SetMoney does not reopen the shop, so the prices from the
    // first opening still apply.
    SetMoney(9999);
    EXPECT_EQ(shop->Buy(3), nullptr);
    EXPECT_EQ(ToastText(), "钱不够!!!");
    EXPECT_EQ(Money(), 9999);
    // The card bought first is still open, and the refused purchase adds none.
    EXPECT_EQ(Cards().size(), 1u);
    SetMoney(1000);
    EXPECT_NE(shop->Buy(4), nullptr) << "a balance equal to the price buys";
    EXPECT_EQ(Money(), 0);
}

TEST_F(LotteryTest, PricesStayWhileTheShopIsOpenAndFollowTheBalanceAtTheNextOpening) {
    OpenWith(999999);
    EXPECT_EQ(shop->LotteryLevel_num, 1);
    EXPECT_EQ(shop->Lottery1Price, 10000);
    EXPECT_EQ(shop->Lottery2Price, 1000);
    EXPECT_EQ(shop->Lottery1Price_T->Text(), tarnwick::MyNumericConversion::ConvertNumberToString(10000));
    SetMoney(100000000);
    Step(10);
    EXPECT_EQ(shop->PriceOf(3), 10000) << "crossing a level while open changes nothing";
    // The purchase brings the balance to 99990000, just under the 100000000 that gives level 3
    // further down. The next opening therefore lands on level 2.
    ASSERT_NE(shop->Buy(3), nullptr);
    EXPECT_EQ(Money(), 100000000 - 10000);
    shop->OpenOrHideMyPanel(false);
    shop->OpenOrHideMyPanel(true);
    EXPECT_EQ(shop->LotteryLevel_num, 2);
    SetMoney(100000000);
    // Opening a shop that is already open works the prices out again, with no need to hide it
    // first.
    shop->OpenOrHideMyPanel(true);
    EXPECT_EQ(shop->LotteryLevel_num, 3);
    // Cards 1 and 3 share one price, and cards 2 and 4 cost a tenth of it.
    EXPECT_EQ(shop->PriceOf(1), 1000000);
    EXPECT_EQ(shop->PriceOf(3), 1000000);
    EXPECT_EQ(shop->PriceOf(2), 100000);
    EXPECT_EQ(shop->PriceOf(4), 100000);
    EXPECT_EQ(shop->Lottery4Price_T->Text(), "10万");
}

TEST_F(LotteryTest, CardOneEndsAtItsThresholdAndPaysExactlyItsWinningLines) {
    int wins = 0;
    for (int round = 0; round < 12; ++round) {
        // The balance equals the price, so it is 0 after the purchase and everything found there
        // later is prize money.
        OpenWith(10000);
        auto* card = Buy<LotteryErasure>(1);
        ASSERT_NE(card, nullptr);
        const mpz_class price = 10000;
        // The decoy: one line shows 500 times the price and cannot win.
        int decoys = 0;
        // The big prize is bait: its line may come within 9 of the opposing count or tie with it,
        // but never beat it.
        for (const auto& line : card->LotteryLines)
            if (line.Bonus == 500 * price) {
                ++decoys;
                EXPECT_LE(line.MyCount, line.EnemyCount);
                EXPECT_GE(line.MyCount, line.EnemyCount - 9);
            }
        EXPECT_EQ(decoys, 1);
        EXPECT_GE(card->LotteryLines[0].EnemyCount, 10);
        EXPECT_LE(card->LotteryLines[2].EnemyCount, 89);
        // Worked out before scratching, so the payout is compared with the lines as they were
        // drawn.
        const mpz_class expected = ExpectedWins(*card);

        // Scratching stops at the first row that reaches 0.5, short of the 0.6 that ends the card.
        // The second call starts again at the top and goes on until the card ends.
        ScratchTo(*card, 0.5f);
        EXPECT_FALSE(card->Ended()) << "below 0.6 the card is still being scratched";
        EXPECT_EQ(Money(), 0);
        ScratchTo(*card, 1);
        ASSERT_TRUE(card->Ended());
        // The surface may already be gone once the card has ended, so its progress is read only
        // while it exists.
        EXPECT_GE(card->cardManager ? card->cardManager->Progress() : 0.6f, 0.6f);
        EXPECT_EQ(card->WinTotal, expected);
        EXPECT_EQ(Money(), expected);
        EXPECT_EQ(data->AllMoney(), expected);
        EXPECT_FALSE(card->maskImg->GetSceneObject().ActiveSelf());
        EXPECT_TRUE(Shown(card->ErasureAgainBtns));
        EXPECT_FALSE(Shown(card->OpenComboBtns));
        // The offer to double appears only if there is something to double.
        EXPECT_EQ(Shown(card->DoubleGetIt), expected != 0);
        EXPECT_EQ(card->ErasureAgainBtns->GetSceneObject().Child(0)->GetComponent<engine::Label>()->Text(),
                  "1万");
        EXPECT_NE(card->progressText->Text().find('%'), std::string::npos);
        Step();
        EXPECT_FALSE(card->cardManager) << "the scratch surface goes with the end";
        wins += expected != 0 ? 1 : 0;
        card->CloseThisPanel();
        Step();
    }
    // Rounds without a prize would pass every check above, so at least one winner is required. The
    // fixture seeds the random generator, which keeps the draws the same from run to run.
    EXPECT_GT(wins, 0) << "the seeded rounds include winning cards";
}

TEST_F(LotteryTest, ATieLosesAndEveryGreaterLineAddsItsPrize) {
    OpenWith(10000);
    auto* card = Buy<LotteryErasure>(1);
    // Each line is the opposing count, the player's count and the bonus. The first ties and the
    // third is lower, so 222 and 888 win and make 1110.
    card->LotteryLines = {{50, 50, 111}, {50, 51, 222}, {70, 20, 444}, {10, 99, 888}};
    card->EndScratch();
    EXPECT_EQ(card->WinTotal, 222 + 888);
    EXPECT_FALSE(card->WinningDisplays[0]->ActiveSelf());
    EXPECT_TRUE(card->WinningDisplays[1]->ActiveSelf());
    EXPECT_TRUE(card->WinningDisplays[3]->ActiveSelf());
    card->EndScratch();
    EXPECT_EQ(Money(), 222 + 888) << "a card ends once";
}

TEST_F(LotteryTest, APrizeBeyondSixtyFourBitsIsDrawnAndPaidInFull) {
    // The price is a hundredth of this balance, 10^28, while a signed 64-bit number ends near 9.2
    // * 10^18. A narrowing anywhere between draw and payout would break the checks.
    const mpz_class rich("1000000000000000000000000000000");  // 10^30
    OpenWith(rich);
    const mpz_class price = shop->PriceOf(1);
    EXPECT_EQ(price, mpz_class("10000000000000000000000000000"));
    auto* card = Buy<LotteryErasure>(1);
    ASSERT_NE(card, nullptr);
    // Each drawn prize is half the price or a whole multiple of it, which a truncated number would
    // hardly satisfy.
    for (const auto& line : card->LotteryLines)
        EXPECT_TRUE(line.Bonus == price / 2 || line.Bonus % price == 0);
    // Forces one winner of 50 prices. The other lines stay as drawn and may win too, so the total
    // is checked as at least that much.
    card->LotteryLines[1] = {10, 99, 50 * price};
    ScratchTo(*card, 1);
    ASSERT_TRUE(card->Ended());
    EXPECT_GE(card->WinTotal, 50 * price);
    EXPECT_EQ(Money(), rich - price + card->WinTotal);
    EXPECT_EQ(data->AllMoney(), card->WinTotal);
}

TEST_F(LotteryTest, DoubleIsOncePerCardAndAFailedOrClosedVideoGrantsNothing) {
    ArmVideos();
    OpenWith(10000);
    auto* card = Buy<LotteryErasure>(1);
    // One line wins 3000 and the others lose with 0 against 90, so the amount to double is known.
    card->LotteryLines = {{10, 99, 3000}, {90, 0, 1}, {90, 0, 1}, {90, 0, 1}};
    card->EndScratch();
    ASSERT_EQ(Money(), 3000);
    ASSERT_TRUE(Shown(card->DoubleGetIt));

    platform::AdPlugin::ScriptVideo(platform::AdScript::Close());
    card->DoubleGet();
    // The video answers some frames after the press, so the test waits before it looks at the
    // balance.
    Run(20);
    platform::AdPlugin::ScriptVideo(platform::AdScript::Fail(1001, "no fill"));
    card->DoubleGet();
    Run(20);
    EXPECT_EQ(Money(), 3000);
    EXPECT_TRUE(Shown(card->DoubleGetIt)) << "the button stays to be pressed again";

    // Two rewards are scripted so that a second video, if the second press opened one, could pay
    // as well. The balance would then be 9000 instead of 6000.
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    card->DoubleGet();
    card->DoubleGet();  // pressed again while the first video shows
    Run(20);
    EXPECT_EQ(Money(), 6000);
    EXPECT_EQ(data->AllMoney(), 6000);
    EXPECT_FALSE(Shown(card->DoubleGetIt));
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    card->DoubleGet();
    Run(20);
    EXPECT_EQ(Money(), 6000) << "one double per card";
}

TEST_F(LotteryTest, TenInARowDropsTheCardUnpaidAndTheSeriesCountsTenToOne) {
    ArmVideos();
    OpenWith(10000);
    auto* bought = Buy<LotteryErasure>(1);
    // The card would pay 7777 if it ended. It is scratched to about 0.3 only, so a balance of 0
    // later proves that dropping it did not end it.
    bought->LotteryLines = {{10, 99, 7777}, {90, 0, 1}, {90, 0, 1}, {90, 0, 1}};
    ScratchTo(*bought, 0.3f);
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    bought->OpenCombo();
    bought->OpenCombo();  // pressed again while the video shows: still one series
    // Waits for the swap to finish: the bought card gone and a single series card in its place.
    ASSERT_TRUE(StepUntil([&] { return Cards().size() == 1 && Cards()[0]->ComboLottery; }));
    EXPECT_TRUE(Cards()[0] != bought);
    Step();  // the series card's first frame
    EXPECT_EQ(Money(), 0) << "only the series cards have paid, nothing for the dropped card";

    mpz_class paid;
    std::vector<int> counts;
    for (int n = 0; n < 10; ++n) {
        auto cards = Cards();
        ASSERT_EQ(cards.size(), 1u) << "card " << n;
        LotteryCard* card = cards[0];
        counts.push_back(card->lotteryCount);
        // The tenth card no longer counts as a series card, so its buttons are those of a single
        // card. It still opens by itself like the nine before it.
        const bool last = n == 9;
        EXPECT_EQ(card->ComboLottery, !last);
        EXPECT_EQ(Shown(card->CloseThisBtns), last) << "a series card shows its close button when it ends";
        EXPECT_FALSE(Shown(card->OpenComboBtns));
        // Card n shows the markers from n to 9, so card 3 shows seven of them. The last card shows
        // none.
        for (int m = 0; m < 10; ++m)
            EXPECT_EQ(card->ComboLotteryShow[std::size_t(m)]->ActiveSelf(), !last && m >= n) << n << "," << m;
        // The card has already lived for a frame or two, and 0.45 s more still falls short of the
        // 0.5 s opening. The next 0.1 s passes it.
        Run(0.45);
        EXPECT_FALSE(card->Ended());
        Run(0.1);
        ASSERT_TRUE(card->Ended()) << "a series card opens by itself after 0.5 s";
        paid += card->WinTotal;
        EXPECT_EQ(Money(), paid) << "series cards cost nothing";
        EXPECT_EQ(Shown(card->ComboLotteryBtns), !last);
        EXPECT_EQ(Shown(card->ErasureAgainBtns), last);
        // Replaces the ended card with the next one, and the following step gives that card its
        // first frame. The last card has no successor and stays open.
        if (!last) card->ComboLotteryNext();
        Step();
    }
    EXPECT_EQ(counts, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Cards().size(), 1u);
}

TEST_F(LotteryTest, ASeriesCardScratchedPastItsThresholdBeforeItsTimedOpeningEndsOnce) {
    OpenWith(0);
    // Starts a series at its second-to-last card. Series cards are free, so a balance of 0 is
    // enough.
    LotteryCard* card = shop->NextComboLottery(1, 2);
    Step();
    auto* one = dynamic_cast<LotteryErasure*>(card);
    // Set after the first frame, since that is when a card is drawn and wired.
    one->LotteryLines = {{10, 99, 1000}, {10, 99, 300}, {90, 0, 1}, {90, 0, 1}};
    Run(0.3);
    ScratchTo(*card, 0.6f);
    ASSERT_TRUE(card->Ended());
    // The end lowers the count by one, from 2 to 1. If the timed opening ended the card again, the
    // count would drop to 0 and the prize would be paid twice.
    EXPECT_EQ(card->lotteryCount, 1);
    EXPECT_EQ(Money(), 1300);
    Run(1);
    EXPECT_EQ(card->lotteryCount, 1) << "the timed opening was cancelled";
    EXPECT_EQ(Money(), 1300);
    card->ComboLotteryNext();
    Step();
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards()[0]->lotteryCount, 1);
    EXPECT_FALSE(Cards()[0]->ComboLottery) << "the last card plays as a single card";
}

TEST_F(LotteryTest, ARefusedBuyAgainStillClosesTheCard) {
    OpenWith(10000);
    auto* card = Buy<LotteryErasure>(1);
    // Every line loses, so the balance is 0 when the next card costs 10000.
    card->LotteryLines = {{90, 0, 1}, {90, 0, 1}, {90, 0, 1}, {90, 0, 1}};
    card->EndScratch();
    // The reference turns empty once the card is destroyed, which shows that it closed although
    // the purchase failed.
    engine::Ref<LotteryCard> ref(card);
    card->ErasureAgain();
    EXPECT_EQ(ToastText(), "钱不够!!!");
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Cards().empty());

    // Enough for two cards at the unchanged price of 10000, so buying again succeeds this time.
    SetMoney(20000);
    card = Buy<LotteryErasure>(1);
    card->EndScratch();
    card->ErasureAgain();
    Step(2);
    ASSERT_EQ(Cards().size(), 1u) << "the new card replaces the old one";
    EXPECT_NE(Cards()[0], card);
}

TEST_F(LotteryTest, AnswersThatOutliveAClosedCardChangeNothing) {
    ArmVideos();
    OpenWith(10000);
    auto* card = Buy<LotteryErasure>(1);
    card->LotteryLines = {{10, 99, 500}, {90, 0, 1}, {90, 0, 1}, {90, 0, 1}};
    card->EndScratch();
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    // Both requests are made while the card is open, and the close comes before their answers. If
    // they still took effect, the balance would be 1000 and a series card would appear.
    card->DoubleGet();
    card->OpenCombo();
    card->CloseThisPanel();
    Run(20);
    EXPECT_EQ(Money(), 500);
    EXPECT_TRUE(Cards().empty()) << "no series from a closed card";
}

}  // namespace
}  // namespace lottery_test
