// The secretaries panel: the opening gate, recruiting for money or a video at a drawn price,
// levelling, the free grants (an owned secretary is never touched), the wheel's draw among the
// unowned, the offline bonus as a sum, loading a save, the daily interaction and the idle lines.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "features/secretaries/SecretaryOfflineBonus.h"
#include "features/secretaries/SecretaryPanelFixture.h"
#include "game/economy/moneytext/MyNumericConversion.h"

namespace features_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using platform::AdScript;

// Drives the secretaries panel through its own handlers and checks the outcome in three places:
// the stored keys, the running money figures and the widgets. A test first writes a save with Own
// if it needs one, then boots the money layer with a balance and an area count, and only then
// builds the panel, because building is what loads the save. Chance is taken out by replacing the
// panel's Uniform, and videos follow the outcome queued by NextVideo. Run lets game time pass, so
// income flows in while it runs. The balance here, one billion, makes percentages easy to read off
// a price.
const mpz_class kRich("1000000000");

// Expected texts go through the game's own converter, so the tests pin down which amount is shown
// and not how it is abbreviated.
std::string MoneyText(const mpz_class& amount) {
    return tarnwick::MyNumericConversion::ConvertNumberToString(amount);
}

struct GateCase {
    const char* money;
    int areas;
    bool opens;
};

TEST_F(SecretaryPanelTest, TheGateWantsAHundredMillionAndTenAreas) {
    // Each refused case misses exactly one condition, the first by a single unit of money, the
    // last by one area. The accepted case sits on both limits, so both are inclusive.
    const GateCase cases[] = {{"99999999", 20, false}, {"100000000", 10, true}, {"100000000", 9, false}};
    BootMoneyLayer(0, 2);
    BuildPanel();
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::string(c.money) + " with " + std::to_string(c.areas) + " areas");
        data->Money.SetValue(mpz_class(c.money));
        data->AreasOpened.SetValue(c.areas);
        panel->OpenOrHideMyPanel(true);
        EXPECT_EQ(panel->IsShown(), c.opens);
        EXPECT_FLOAT_EQ(panel->MyPanelCanvas->Alpha(), c.opens ? 1.0f : 0.0f);
        EXPECT_EQ(panel->dissatisfiedTips->ActiveSelf(), !c.opens);
        // Closing also resets the panel, so the next case starts from a hidden one.
        panel->OpenOrHideMyPanel(false);
        EXPECT_FALSE(panel->MyPanelCanvas->Interactable());
    }
}

TEST_F(SecretaryPanelTest, RecruitingForMoneyStoresTheKeysPaysThePriceAndAddsTheIncome) {
    BootMoneyLayer(kRich, 12);
    BuildPanel();
    // A range starting at 0 is the draw that picks between dear and cheap; 0.5 chooses the dear
    // one. The second draw returns the middle of 110 to 150, so the price is 1.3 times the
    // balance.
    panel->Uniform = [](float low, float high) { return low == 0 ? 0.5f : (low + high) / 2; };  // 130 %
    Show(7);
    panel->OpenOrHideMyPanel(true);
    panel->OpenOrCloseRecruitmentPanel(true);
    Step();
    panel->MySSR_style->OnClickBnts(0);  // YJ_LF_TM, option 0 everywhere
    // Confirming the traits draws the price and stores it at once, before any payment.
    panel->SureChoseSecretary();
    EXPECT_TRUE(panel->ShowSpanel->ActiveSelf());
    EXPECT_FALSE(panel->RecruitmentPanelGo->ActiveSelf());
    EXPECT_EQ(Secretary(0).ItemCost(), 1300000000);
    EXPECT_EQ(store->GetString("MySecretaryPrice_Secretary_0", ""), "1300000000");
    EXPECT_EQ(panel->CostSecretaryBnts_T->Text(), MoneyText(1300000000) + "元");

    panel->CostMoneyRecruit();  // four draws in five ask more than the balance
    EXPECT_EQ(Toasted(), "金钱不足");
    // A refused payment keeps the offer open and writes no purchase key, so the same price can be
    // paid once the money is there.
    EXPECT_TRUE(panel->ShowSpanel->ActiveSelf());
    EXPECT_FALSE(store->HasKey("MyStBuy_Secretary_0"));

    data->Money.SetValue(1300000000);  // a balance equal to the price buys
    panel->CostMoneyRecruit();
    EXPECT_EQ(data->Money.Value(), 0);
    EXPECT_EQ(Keys(0), "buy=1 level=1 price=1300000000");
    EXPECT_EQ(PerSecond(), 1560000);  // 1,300,000 x 12 / 10
    EXPECT_EQ(store->GetString("MyInfo_AddMoenyNums", ""), "1560000");
    EXPECT_FLOAT_EQ(OfflineBonus(), 0.05f);
    EXPECT_FALSE(panel->ShowSpanel->ActiveSelf());
    Step();
    // Pages count from one while secretaries count from zero, so secretary 0 is on page 1.
    EXPECT_EQ(panel->MySlide->currentIndex(), 1);
    EXPECT_TRUE(panel->Avatars[0]->isBuy);
    EXPECT_FALSE(panel->Avatars[0]->Mask->Enabled());
    EXPECT_TRUE(panel->Avatars[1]->Mask->Enabled());
    EXPECT_EQ(panel->Level_T->Text(), "1");
    EXPECT_EQ(panel->makeBonus_T->Text(), MoneyText(1560000) + "元/秒");
    EXPECT_EQ(panel->OfflineGain_T->Text(), "5.00%");

    // The same three traits again: owned.
    panel->OpenOrCloseRecruitmentPanel(true);
    // Reopening put the selection back to the first options, so confirming without a choice names
    // secretary 0 again; the offer must not open for an owned one.
    panel->SureChoseSecretary();
    EXPECT_EQ(Toasted(), "你已经拥有此类型,请更换!");
    EXPECT_FALSE(panel->ShowSpanel->ActiveSelf());
}

TEST_F(SecretaryPanelTest, ThePriceDrawUsesItsTwoRangesAndIsStoredWhenDeclined) {
    BootMoneyLayer(1000000, 12);
    BuildPanel();
    // Uniform is left as it is here: the real random draw runs 300 times, and the log must show
    // that both ranges came up.
    LogCapture log;
    std::set<int> percents;
    for (int i = 0; i < 300; ++i) {
        panel->mySecretary = features::MySecretary::CY_NP_HL;
        panel->SetSecretaryPrice();
        // With a balance of 1,000,000 one percent is 10,000, so the division turns the price back
        // into its percentage: 1,100,000 gives 110.
        const int pct = static_cast<int>(Secretary(13).ItemCost().get_si() / 10000);
        ASSERT_TRUE((pct >= 110 && pct <= 150) || (pct >= 80 && pct <= 99)) << pct;
        percents.insert(pct);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "随机到买不起了"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "随机到买得起了"));
    // The two ranges hold 61 whole percentages between them; more than 20 different ones rule out
    // a draw stuck on a few values.
    EXPECT_GT(percents.size(), 20u);
    panel->DontRecruit();
    EXPECT_TRUE(store->HasKey("MySecretaryPrice_Secretary_13"));
    EXPECT_FALSE(store->HasKey("MyStBuy_Secretary_13"));
}

TEST_F(SecretaryPanelTest, RecruitingForAVideoPaysNothingAndAFailedVideoGrantsNothing) {
    BootMoneyLayer(kRich, 12);
    ArmVideos();
    BuildPanel();
    // A first draw of 0.1 picks the cheap range and the second takes its lower end, so the price
    // is 800,000,000.
    panel->Uniform = [](float low, float) { return low == 0 ? 0.1f : low; };  // 80 %
    panel->mySecretary = features::MySecretary::LL_JK_GT;
    panel->SetSecretaryPrice();
    NextVideo(AdScript::Close());
    panel->VideoRecruit();
    Run(1);
    // The closed video leaves the drawn price in the store but no purchase, and the second attempt
    // buys at that same price.
    EXPECT_FALSE(store->HasKey("MyStBuy_Secretary_26"));
    EXPECT_EQ(store->GetString("MySecretaryPrice_Secretary_26", ""), "800000000");
    NextVideo(AdScript::Reward());
    panel->VideoRecruit();
    Run(1);
    EXPECT_EQ(Keys(26), "buy=1 level=1 price=800000000");
    // The price of 800,000,000 earns 960,000 a second. Nothing was owned during the first video,
    // so no income came in then.
    EXPECT_EQ(data->Money.Value(), kRich + PerSecond());  // only the second's income came in
    EXPECT_EQ(panel->MySlide->currentIndex(), 27);
    EXPECT_EQ(panel->Names_T->Text(), Secretary(26).ItemName);
}

TEST_F(SecretaryPanelTest, TheTraitOptionsRelockAtEveryOpeningAndUnlockByVideo) {
    BootMoneyLayer(kRich, 12);
    ArmVideos();
    BuildPanel();
    panel->OpenOrCloseRecruitmentPanel(true);
    Step();
    features::MySRRecruitment& style = *panel->MySSR_style;
    // Reads the lock from the widget, child 2 of an option, so that the picture is checked apart
    // from the LockBnts flags.
    auto lockShown = [&](int option) {
        return style.AllBnts[option]->GetSceneObject().Child(2)->ActiveSelf();
    };
    NextVideo(AdScript::Close());
    style.OnClickBnts(2);
    Run(1);
    // A video closed early neither unlocks the option nor moves the selection away from 0.
    EXPECT_EQ(style.SelectingNums, 0);
    EXPECT_TRUE(style.LockBnts2);
    NextVideo(AdScript::Reward());
    style.OnClickBnts(2);
    Run(1);
    EXPECT_EQ(style.SelectingNums, 2);
    EXPECT_FALSE(style.LockBnts2);
    EXPECT_FALSE(lockShown(2));
    EXPECT_TRUE(style.AllBnts[2]->GetSceneObject().Child(0)->ActiveSelf());  // the selected mark
    EXPECT_FALSE(style.AllBnts[0]->GetSceneObject().Child(0)->ActiveSelf());
    style.OnClickBnts(0);
    style.OnClickBnts(2);  // unlocked now: selected without a video
    EXPECT_EQ(style.SelectingNums, 2);
    panel->SureChoseSecretary();
    // Only the first trait was moved to option 2; the other two stayed on option 0, hence LF and
    // TM.
    EXPECT_EQ(panel->mySecretary, features::MySecretary::LL_LF_TM);

    panel->OpenOrCloseRecruitmentPanel(false);
    panel->OpenOrCloseRecruitmentPanel(true);
    // An unlock lasts for one opening: option 2, earned by a video above, is locked again and the
    // selection returns to 0.
    EXPECT_EQ(style.SelectingNums, 0);
    EXPECT_TRUE(style.LockBnts1);
    EXPECT_TRUE(style.LockBnts2);
    EXPECT_TRUE(lockShown(1));
    EXPECT_TRUE(lockShown(2));
}

TEST_F(SecretaryPanelTest, AnUpgradeSwapsTheOldIncomeAndOfflineGainForTheNew) {
    Own(4, 1, "200000000");
    BootMoneyLayer(kRich, 12);
    ArmVideos();
    // The price of 200,000,000 earns 200,000 x 1.2 = 240,000 at level 1. The extra 7 belongs to no
    // secretary and must still be there after every upgrade, which shows that only this
    // secretary's share is exchanged.
    income->SetEarningsSecondNums(240000 + 7);  // this secretary's and another source's
    BuildPanel();
    Show(4);
    EXPECT_EQ(panel->UpgradeBnts_T->Text(), MoneyText(240000000) + "元");

    // One unit short of the cost: nothing may change, neither level nor balance.
    data->Money.SetValue(239999999);
    panel->OnClickUpgrade();
    EXPECT_EQ(Toasted(), "金钱不足");
    EXPECT_EQ(Keys(4), "buy=1 level=1 price=200000000");
    EXPECT_EQ(data->Money.Value(), 239999999);

    data->Money.SetValue(240000000);
    panel->OnClickUpgrade();
    EXPECT_EQ(data->Money.Value(), 0);
    EXPECT_EQ(Keys(4), "buy=1 level=2 price=200000000");
    // Level 2 earns 200,000 x 1.44 = 288,000. The old 240,000 is taken out first; adding without
    // that would give 528,007. The next upgrade costs a thousand times the new income.
    EXPECT_EQ(PerSecond(), 288000 + 7);
    EXPECT_NEAR(OfflineBonus(), 0.10f, 1e-6);
    EXPECT_EQ(panel->Level_T->Text(), "2");
    EXPECT_EQ(panel->UpgradeBnts_T->Text(), MoneyText(288000000) + "元");

    NextVideo(AdScript::Close());
    panel->OnClickVideoUpgrade();
    Run(1);
    EXPECT_EQ(Secretary(4).MyItemLevel(), 2);
    NextVideo(AdScript::Reward());
    panel->OnClickVideoUpgrade();
    Run(1);
    EXPECT_EQ(Secretary(4).MyItemLevel(), 3);
    // 200,000 x 1.728 = 345,600, reached by video without payment.
    EXPECT_EQ(PerSecond(), 345600 + 7);
    EXPECT_NEAR(OfflineBonus(), 0.15f, 1e-6);
    EXPECT_EQ(panel->OfflineGain_T->Text(), "15.00%");

    // No cap: far past any round number it still levels.
    for (int i = 0; i < 60; ++i) Secretary(4).OnClickUpgrade();
    // Levelling the secretary directly asks for no money, as the balance could never cover these
    // 60 steps. The 7 surviving them shows that every step removes exactly what the one before had
    // added.
    EXPECT_EQ(Secretary(4).MyItemLevel(), 63);
    EXPECT_EQ(PerSecond(), Secretary(4).NextAddMoneyInfo + 7);
}

TEST_F(SecretaryPanelTest, TheOfflineBonusIsTheSumOverOwnedSecretaries) {
    BootMoneyLayer(kRich, 12);
    BuildPanel();
    panel->SignGetMS(0);                                        // 0.05
    panel->SignGetMS(20);                                       // 0.07
    for (int i = 0; i < 7; ++i) Secretary(0).OnClickUpgrade();  // + 7 x 0.05
    // The stored bonus is kept up to date step by step; comparing it with a sum taken afresh over
    // the owned secretaries shows that the two do not drift apart.
    EXPECT_FLOAT_EQ(OfflineBonus(), panel->OwnedOfflineGain());
    EXPECT_NEAR(OfflineBonus(), 0.05f + 0.35f + 0.07f, 1e-5);
}

// One balance and the grant expected from it; factor is what every draw returns.
struct GrantCase {
    const char* money;
    float factor;
    const char* price;
    const char* perSecond;
};

TEST_F(SecretaryPanelTest, AFreeGrantDrawsItsPriceFromTheBalance) {
    const GrantCase cases[] = {
        {"150000", 0.80f, "80000", "96"},  // below 200,000: pct x 1000
        {"1000000000", 0.99f, "495000000", "594000"},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.money);
        // Secretary 9 was granted in the case before and would count as owned, so the store is
        // emptied before the next boot.
        store->DeleteAll();
        // Two areas are too few to open the panel, yet the grant goes through: the opening gate
        // does not apply to it.
        BootMoneyLayer(mpz_class(c.money), 2);
        BuildPanel();
        panel->Uniform = [&](float, float) { return c.factor; };
        panel->SignGetMS(9);
        EXPECT_EQ(Keys(9), std::string("buy=1 level=1 price=") + c.price);
        // An eightieth of a million shows the scale: 80,000 / 1000 x 1.2 = 96. The large balance
        // gives 990,000,000, halved to 495,000,000, which earns 594,000.
        EXPECT_EQ(PerSecond().get_str(), c.perSecond);
        EXPECT_EQ(data->Money.Value(), mpz_class(c.money));  // no payment
        Step();
        EXPECT_EQ(panel->MySlide->currentIndex(), 10);
        EXPECT_EQ(panel->Names_T->Text(), Secretary(9).ItemName);
        // The panel and the income object of this case are removed, and a frame is stepped, before
        // the next case builds its own.
        engine::SceneObject::Destroy(&panel->GetSceneObject());
        engine::SceneObject::Destroy(&income->GetSceneObject());
        Step();
    }
}

TEST_F(SecretaryPanelTest, GrantingAnOwnedSecretaryChangesNoKey) {
    // Level and price are values no grant would produce, so an overwritten key would show.
    Own(3, 7, "123456789");
    store->SetString("MyInfo_AddMoenyNums", "555");
    store->SetFloat("Off_LineGain", 0.35f);
    BootMoneyLayer(kRich, 12);
    BuildPanel();
    LogCapture log;
    panel->SignGetMS(3);
    panel->ShareGetMS(3);
    panel->TurntableGetMS(-1);  // names no one: drawn among the unowned instead
    EXPECT_EQ(Keys(3), "buy=1 level=7 price=123456789");
    EXPECT_EQ(Secretary(3).MyItemLevel(), 7);
    EXPECT_EQ(store->GetString("MySecretaryPrice_Secretary_3", ""), "123456789");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "owned already"));
    // Valid numbers run from 0 to 26, so 27 is the first one past the end; it is logged as an
    // error and grants nothing.
    panel->SignGetMS(27);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "names no secretary"));
    int owned = 0;
    for (int i = 0; i < 27; ++i) owned += store->HasKey("MyStBuy_Secretary_" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(owned, 2);  // secretary 3 and the wheel's one
}

TEST_F(SecretaryPanelTest, TheWheelGrantsOnlyUnownedSecretariesAndStopsWhenNoneIsLeft) {
    for (int i = 13; i <= 25; ++i)
        if (i != 17 && i != 22) Own(i, 2, "1000000");
    BootMoneyLayer(kRich, 12);
    BuildPanel();
    int draws = 0;
    panel->Uniform = [&](float, float high) {
        ++draws;
        return high;  // the top of every range: the last unowned when picking
    };
    panel->TurntableGetMS(13);
    // Number 13 is owned, so the wheel draws among 17 and 22; the highest draw takes the last of
    // them, 22.
    EXPECT_EQ(Keys(22), "buy=1 level=1 price=495000000");  // 99 %, halved
    panel->TurntableGetMS(14);
    EXPECT_TRUE(store->HasKey("MyStBuy_Secretary_17"));
    EXPECT_EQ(Keys(13), "buy=1 level=2 price=1000000");  // the owned ones keep everything

    // Every one of 13..25 owned: the wheel's grant gives nothing, and returns.
    const std::string before = store->GetString("MyInfo_AddMoenyNums", "");
    draws = 0;
    panel->TurntableGetMS(13);
    // No draw at all means the wheel noticed the empty choice beforehand instead of drawing again
    // and again.
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(store->GetString("MyInfo_AddMoenyNums", ""), before);
    panel->TurntableGetMS(2);  // an unowned one it was given goes through as it is
    EXPECT_TRUE(store->HasKey("MyStBuy_Secretary_2"));
}

TEST_F(SecretaryPanelTest, ARestartKeepsLevelPriceAndFiguresWithoutAddingIncome) {
    Own(11, 3, "100000000");
    // The saved income already contains this secretary's 172,800. If loading added it once more,
    // the figure would be 345,600.
    store->SetString("MyInfo_AddMoenyNums", "172800");
    BootMoneyLayer(kRich, 12);
    BuildPanel();
    Show(11);
    EXPECT_EQ(PerSecond(), 172800);
    EXPECT_EQ(Secretary(11).NextAddMoneyInfo, 172800);  // 100,000 x 1.2^3
    EXPECT_EQ(Secretary(11).UpgradeCost, 172800000);
    // A gain of 0.06 at level 1 and 0.05 for each of the two levels after it.
    EXPECT_NEAR(Secretary(11).OfflineGain, 0.06f + 0.10f, 1e-6);
    EXPECT_EQ(panel->Level_T->Text(), "3");
    EXPECT_EQ(Keys(11), "buy=1 level=3 price=100000000");
    EXPECT_EQ(Keys(12), "buy=-1 level=0 price=<none>");  // an unowned one stores its level 0
}

TEST_F(SecretaryPanelTest, ADamagedStoredPriceOrLevelIsLoggedAndNeverCrashes) {
    // Three kinds of damage, one per secretary: a price that is not a number, a negative level and
    // an absurdly high one.
    Own(1, 2, "12ab");
    Own(2, -4, "5000000");
    Own(5, 2000000000, "5000000");
    store->SetString("MyInfo_AddMoenyNums", "999");
    // Capturing starts before the panel is built, since loading the save is what logs the errors.
    LogCapture log;
    BootMoneyLayer(kRich, 12);
    BuildPanel();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"12ab\""));
    // Without a readable price there is no income to work out, so it is zero, while the level is
    // kept and the stored text is left as found.
    EXPECT_EQ(Secretary(1).NextAddMoneyInfo, 0);
    EXPECT_EQ(Secretary(1).MyItemLevel(), 2);
    EXPECT_EQ(store->GetString("MySecretaryPrice_Secretary_1", ""), "12ab");  // nothing more is lost
    // A level below the range is raised to 1, and one above it is cut to the maximum.
    EXPECT_EQ(Secretary(2).MyItemLevel(), 1);
    EXPECT_EQ(Secretary(5).MyItemLevel(), features::SecretaryCharacter::MaxTrustedLevel);
    EXPECT_EQ(PerSecond(), 999);
}

TEST_F(SecretaryPanelTest, AnAvatarTapShowsItsSecretaryAndTheUpgradeFollows) {
    Own(6, 1, "100000000");
    Own(20, 1, "200000000");
    BootMoneyLayer(kRich, 12);
    BuildPanel();
    panel->Avatars[20]->OnClickThis();
    Step();
    EXPECT_EQ(panel->MySlide->currentIndex(), 21);
    EXPECT_EQ(panel->Names_T->Text(), Secretary(20).ItemName);
    EXPECT_EQ(panel->makeBonus_T->Text(), MoneyText(240000) + "元/秒");
    EXPECT_TRUE(panel->Avatars[20]->selectGo->ActiveSelf());
    EXPECT_FALSE(panel->Avatars[0]->selectGo->ActiveSelf());
    // No frame passes between the tap and the upgrade, so the upgrade must follow the tapped
    // secretary at once and not wait for the slide; otherwise number 20 would be levelled.
    panel->Avatars[6]->OnClickThis();  // straight on, before any glide ends
    panel->OnClickUpgrade();
    EXPECT_EQ(Secretary(6).MyItemLevel(), 2);
    EXPECT_EQ(Secretary(20).MyItemLevel(), 1);
    EXPECT_EQ(panel->Level_T->Text(), "2");
    EXPECT_EQ(panel->MySlide->pageText->Text(), "7/27");
    EXPECT_FALSE(panel->AllCharacter[6]->Mask->Enabled());
    EXPECT_TRUE(panel->AllCharacter[7]->Mask->Enabled());
    EXPECT_EQ(panel->makeBonus_T->Text(), MoneyText(144000) + "元/秒");
}

// Starts from two owned secretaries on either side of the interaction's level limit, 30 and 29.
// Bubble and Curtain read the animations from the widgets: the speech bubble's scale goes from 0
// to 2, the curtain's width from 400 to 2000.
class InteractionTest : public SecretaryPanelTest {
protected:
    void SetUp() override {
        Own(0, 30, "100000000");
        Own(1, 29, "100000000");
        BootMoneyLayer(kRich, 12);
        BuildPanel();
    }
    float Bubble() const { return panel->dialogBox->GetTransform().LocalScale().x; }
    float Curtain() const { return panel->curtain->SizeDelta().x; }
};

TEST_F(InteractionTest, FromLevelThirtyOncePerLocalDay) {
    Show(1);
    panel->showIntimateInteraction();
    EXPECT_EQ(Toasted(), "等级30解锁互动");
    EXPECT_FALSE(panel->intimateInteraction);
    Show(0);
    panel->showIntimateInteraction();
    EXPECT_TRUE(panel->intimateInteraction);
    // The day number is stored under the secretary's name as soon as the interaction starts, so
    // leaving early would still use up the day.
    EXPECT_EQ(store->GetInt("MySecretaryQMHD" + std::string("Secretary_0"), -1), 100);
    EXPECT_FLOAT_EQ(Curtain(), 400);
    Run(1.6);
    EXPECT_FLOAT_EQ(Curtain(), 2000);
    Run(3);  // 4.6 s: the curtain is closing
    EXPECT_LT(Curtain(), 2000);
    Run(1);
    EXPECT_FALSE(panel->intimateInteraction);
    EXPECT_FLOAT_EQ(Curtain(), 400);
    EXPECT_FALSE(panel->curtain->GetSceneObject().ActiveSelf());

    panel->showIntimateInteraction();
    EXPECT_EQ(Toasted(), "一天只能互动一次");
    EXPECT_FALSE(panel->intimateInteraction);
    // The limit compares day numbers, so moving to day 101 is enough to allow another interaction.
    today = 101;
    panel->showIntimateInteraction();
    EXPECT_TRUE(panel->intimateInteraction);
}

TEST_F(InteractionTest, IdleLinesComeEveryTenSecondsAlsoWhileHiddenButNotDuringAnInteraction) {
    ASSERT_FALSE(panel->IsShown());
    ASSERT_TRUE(panel->NowIsBuy);  // secretary 0 is shown and owned
    Run(10.1);                     // the first line, ten seconds in
    // The bubble is still growing 0.1 s after the line was due, and 0.6 s later it has its full
    // size.
    EXPECT_LT(Bubble(), 2);
    Run(0.6);
    EXPECT_FLOAT_EQ(Bubble(), 2);
    const std::string line = panel->dialogBox_text->Text();
    EXPECT_NE(std::find(panel->SecretaryDialogue.begin(), panel->SecretaryDialogue.end(), line),
              panel->SecretaryDialogue.end());
    Run(9);  // 19.7 s: no line in between
    EXPECT_FLOAT_EQ(Bubble(), 2);
    panel->showIntimateInteraction();  // the timer runs out 0.3 s into it
    Run(1);
    EXPECT_FLOAT_EQ(Bubble(), 0);  // still closed: the idle line was skipped
    // The countdown began again at 20 s although the line was dropped: at 20.7 s about 9.3 s
    // remain. A skipped line is therefore not made up for when the interaction ends.
    EXPECT_LT(panel->intimateInteractionTime, 10);
    EXPECT_GT(panel->intimateInteractionTime, 9);
}

// The tips routine, started 5 s after the every-frame timer, says its lines halfway between the
// timer's, and ends once the shown secretary is not owned.
TEST_F(InteractionTest, TheTipsRoutineSaysALineEveryTenSecondsWhileTheShownSecretaryIsOwned) {
    Run(5);
    // Started at 5 s, the routine speaks at 15 s and 25 s, while the timer's lines come at 10 s
    // and 20 s; the bubble's growth at those times tells the two apart.
    const engine::TaskLifePtr tips = panel->StartRoutine(panel->ShowMSTips());
    Run(5.6);  // 10.6 s: the timer's line has grown in full
    ASSERT_FLOAT_EQ(Bubble(), 2);
    Run(4.6);  // 15.2 s: the routine's first line is growing
    EXPECT_LT(Bubble(), 2);
    Run(0.5);
    EXPECT_FLOAT_EQ(Bubble(), 2);
    Run(9.6);  // 25.3 s: its second line
    EXPECT_LT(Bubble(), 2);
    EXPECT_TRUE(tips->alive);
    Show(5);  // not owned
    // Long enough to pass the routine's next turn at 35 s, where it finds an unowned secretary on
    // show and ends.
    Run(10.5);
    EXPECT_FALSE(tips->alive);
}

TEST_F(InteractionTest, AnEmptyListOfLinesIsLoggedNotPickedFrom) {
    panel->SecretaryDialogue.clear();
    LogCapture log;
    // With no line to choose from, the call has to stop before indexing the list; the bubble stays
    // closed.
    panel->dialogShow();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "idle line list is empty"));
    EXPECT_FLOAT_EQ(Bubble(), 0);
}

}  // namespace
}  // namespace features_test
