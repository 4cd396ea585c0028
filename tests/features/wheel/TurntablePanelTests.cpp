// The wheel: the odds table, free spins per local day, turning, skipping, the five-spin series,
// the slot rewards and the lucky milestones.
#include "features/wheel/TurntablePanel.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toast.h"
#include "features/RewardFixture.h"
#include "features/wheel/ProbabilityControl.h"
#include "features/wheel/TurntableRewards.h"

namespace {

using features::TurntablePanel;

// The day number matters here: the wheel stores 361 under TurntableTime and compares it to tell
// whether the counts are from today.
constexpr std::int64_t kSundayNoon = 1798344000;  // 2026-12-27 12:00 in China, day 361
constexpr std::int64_t kDay = 86400;

TEST(WheelOdds, EachDrawPicksItsSlotAndSlotsFiveAndElevenNeverCome) {
    struct Case {
        int r;
        float u;
        int slot;
    };
    // The number r picks a row and u one of its two slots: above 0.5 the lower slot, otherwise the
    // one six further on. The rows start at 0, 60, 80, 90 and 95. For example r = 59 with u = 0.5
    // gives slot 6, with 0.51 slot 0, and r = 60 with 0.51 slot 1.
    const Case cases[] = {{0, 1, 0},     {59, 0.5f, 6}, {59, 0.51f, 0}, {60, 0.51f, 1},
                          {79, 0, 7},    {80, 0.9f, 2}, {89, 0.2f, 8},  {90, 0.6f, 3},
                          {94, 0.5f, 9}, {95, 0.7f, 4}, {95, 0.3f, 10}, {99, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r=" << c.r << " u=" << c.u);
        EXPECT_EQ(features::SlotForDraw(c.r, c.u), c.slot);
    }
    // Goes through each r from 0 to 99 with u at both ends and on both sides of the 0.5 split, so
    // each half of each row is reached.
    for (int r = 0; r < 100; ++r)
        for (float u : {0.0f, 0.5f, 0.50001f, 1.0f}) {
            const int slot = features::SlotForDraw(r, u);
            EXPECT_NE(slot, 5);
            EXPECT_NE(slot, 11);
        }
}

// Builds a wheel whose draws, clock and gift amount are set by the test, so that the landing slot
// and its payment can be worked out beforehand.
class WheelTest : public reward_test::RewardTest {
protected:
    TurntablePanel* Build() {
        if (!data) BootData();
        if (!tap) AddTapIncome();
        auto config = std::make_shared<features::TurntableConfig>();
        for (int i = 0; i < 12; ++i) config->turntableForm.push_back({"奖励" + std::to_string(i), ""});
        wheel = engine::CreateUIObject("Wheel", nullptr);
        for (int i = 0; i < 12; ++i) {
            // The slots are added in order, so the child index is the slot number; SlotCaption
            // relies on this.
            engine::SceneObject* slot = engine::CreateUIObject("Slot", wheel);
            auto* rewards = slot->AddComponent<features::TurntableRewards>();
            rewards->MyName = slot->AddComponent<engine::Label>();
        }
        spin = MakeButton("Spin");
        five = MakeButton("Five");
        skip = MakeButton("Skip");
        panel = AddManager<TurntablePanel>("Wheel", [&](TurntablePanel& p) {
            p.M_Data = data;
            p.clickAddMoneyController = tap;
            p.turntableConfig = config;
            p.TurntableGo = wheel;
            p.rotateBtn = spin;
            p.fiveRotateBtn = five;
            p.SkipBtn = skip;
            p.serverTime = [this] { return now; };
            p.zone = features::LocalZone::Fixed(ChinaOffset);
            // Both draws read the fixture when called, so a test can choose another slot between
            // two spins without building again.
            p.drawR = [this] { return r; };
            p.drawU = [this] { return u; };
            p.links->initData = [this] { ++giftsDrawn; };
            // A round gift amount makes the shares easy to check: 60 % is 600 and the full gift is
            // 1000.
            p.links->myRewardNum = [] { return mpz_class(1000); };
            p.links->TurntableGetMS = [this](int n) { secretaries.push_back(n); };
        });
        Step();
        // Opening is what compares the stored day and settles the free spins and the lucky count,
        // so stored values must be set before Build.
        panel->OpenOrHideMyPanel(true);
        return panel;
    }
    std::string SlotCaption(int i) const {
        return wheel->Child(std::size_t(i))->GetComponent<engine::Label>()->Text();
    }

    TurntablePanel* panel = nullptr;
    engine::SceneObject* wheel = nullptr;
    engine::Button *spin = nullptr, *five = nullptr, *skip = nullptr;
    int r = 0;
    float u = 1;  // slot 0 unless a test draws otherwise
    int giftsDrawn = 0;
    std::vector<int> secretaries;
};

TEST_F(WheelTest, AFreeSpinTurnsForItsTimeThenLandsOnTheDrawnSlotAndPaysIt) {
    now = kSundayNoon;
    Build();
    EXPECT_EQ(giftsDrawn, 1);
    // Slots 0 and 6 show a money amount in place of their configured name, while slot 1 keeps its
    // own.
    EXPECT_EQ(SlotCaption(0), SlotCaption(6));
    EXPECT_EQ(SlotCaption(0).rfind("金额x", 0), 0u);
    EXPECT_EQ(SlotCaption(1), "奖励1");
    ASSERT_EQ(panel->TurntableCount(), 2);

    r = 10;
    u = 0.2f;  // slot 6: 60 % of the gift, to the balance only
    const mpz_class money = Money(), lifetime = data->AllMoney();
    spin->Press();
    // The free spin is used up at the press, not at the landing. A spin that is cut short
    // therefore stays used.
    EXPECT_EQ(panel->TurntableCount(), 1);
    EXPECT_TRUE(skip->GetSceneObject().ActiveSelf());
    Run(1);
    EXPECT_TRUE(panel->startRotation);
    EXPECT_NE(panel->WheelAngle(), 0);
    // 1 + 1.6 = 2.6 seconds is just past the turning time, so the wheel has landed and the reward
    // is paid.
    Run(1.6);
    EXPECT_FALSE(panel->startRotation);
    // Twelve slots share 360 degrees, 30 each, so slot 6 rests at 6 * 30 = 180.
    EXPECT_FLOAT_EQ(panel->WheelAngle(), 180);
    EXPECT_EQ(Money() - money, 600);
    EXPECT_EQ(data->AllMoney(), lifetime);
    EXPECT_EQ(panel->LuckyCount(), 1);
    EXPECT_EQ(store->GetInt("TurntableTime", 0), 361);
    EXPECT_EQ(engine::Toast::Current()->Text(), "恭喜你获得" + SlotCaption(6));
    EXPECT_TRUE(spin->GetSceneObject().ActiveSelf());
}

TEST_F(WheelTest, TheRealDrawFollowsTheOddsTable) {
    now = kSundayNoon;
    Build();
    // Without the two test draws the panel falls back on the engine's generator.
    // ProbabilityControl is called directly, so 40000 draws need no turning and use no free spins.
    panel->drawR = nullptr;  // the game's own random source, seeded for a repeatable tally
    panel->drawU = nullptr;
    engine::Random::InitState(20270104);
    constexpr int Draws = 40000;
    std::array<int, 12> tally{};
    for (int i = 0; i < Draws; ++i) {
        const int slot = panel->ProbabilityControl();
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, 12);
        ++tally[std::size_t(slot)];
    }
    // Percent per slot; a pair shares its row of the table half and half.
    const std::array<double, 12> odds = {30, 10, 5, 2.5, 2.5, 0, 30, 10, 5, 2.5, 2.5, 0};
    for (std::size_t slot = 0; slot < 12; ++slot) {
        const double p = odds[slot] / 100, expected = Draws * p;
        // For slot 0, 12000 hits are expected and the margin is 5 * sqrt(40000 * 0.3 * 0.7), about
        // 458. For slots 5 and 11 both are 0, so a single hit fails the test.
        const double spread = 5 * std::sqrt(Draws * p * (1 - p));  // five standard deviations
        EXPECT_NEAR(tally[slot], expected, spread) << "slot " << slot;
    }
}

TEST_F(WheelTest, TheThirdFreeSpinOfADayIsRefusedAndANewDayGivesTwoAgain) {
    now = kSundayNoon;
    Build();
    for (int i = 0; i < 2; ++i) {
        spin->Press();
        // Three seconds outlast a turn, so the next press meets a wheel at rest and is judged by
        // the free count alone.
        Run(3);
    }
    spin->Press();
    EXPECT_FALSE(panel->startRotation);
    EXPECT_EQ(engine::Toast::Current()->Text(), "免费次数用完,次日刷新");
    EXPECT_EQ(store->GetInt("TurntableLuckyCount", 0), 2);

    panel->OpenOrHideMyPanel(false);
    panel->OpenOrHideMyPanel(true);  // the same day: the counts stay
    EXPECT_EQ(panel->TurntableCount(), 0);
    now += kDay;
    // The panel is still open here; calling it with true again is enough to compare the days and
    // renew the counts.
    panel->OpenOrHideMyPanel(true);
    EXPECT_EQ(panel->TurntableCount(), 2);
    EXPECT_EQ(panel->LuckyCount(), 0);
}

TEST_F(WheelTest, TheSameDayOfALaterYearKeepsTheStoredCounts) {
    store->SetInt("TurntableTime", 361);
    store->SetInt("TurntableCount", 1);
    store->SetInt("TurntableLuckyCount", 7);
    // The store holds a day number without a year, and 365 days later it is 361 again, so the
    // counts are taken as today's.
    now = kSundayNoon + 365 * kDay;  // 2027-12-27, day 361 again
    Build();
    EXPECT_EQ(panel->TurntableCount(), 1);
    EXPECT_EQ(panel->LuckyCount(), 7);
}

TEST_F(WheelTest, DamagedStoredCountsOfTodayAreKeptToTheirRangeWithOneLineEach) {
    // The stored day must be today's, or the daily renewal would replace both damaged counts
    // before their range mattered.
    store->SetInt("TurntableTime", 361);
    store->SetInt("TurntableCount", INT_MIN);
    store->SetInt("TurntableLuckyCount", INT_MAX);  // one more spin would overflow it
    now = kSundayNoon;
    engine::LogCapture log;
    Build();
    EXPECT_EQ(panel->TurntableCount(), 0);
    EXPECT_EQ(panel->LuckyCount(), TurntablePanel::LuckyCountCeiling);
    // The corrected count is also written back, so the store no longer holds the damaged value.
    EXPECT_EQ(store->GetInt("TurntableLuckyCount", 0), TurntablePanel::LuckyCountCeiling);
    EXPECT_EQ(log.Count("\"TurntableCount\""), 1);
    EXPECT_EQ(log.Count("\"TurntableLuckyCount\""), 1);
}

TEST_F(WheelTest, SkippingEndsASpinAtOnceAndTheNextSpinStillTurnsItsFullTime) {
    now = kSundayNoon;
    Build();
    spin->Press();
    Step();
    skip->Press();
    Step();
    EXPECT_FALSE(panel->startRotation);
    EXPECT_EQ(panel->LuckyCount(), 1);
    spin->Press();
    // 2.4 and then 2.6 seconds after the second press enclose the full turning time, which shows
    // that it is counted from this press.
    Run(2.4);
    EXPECT_TRUE(panel->startRotation) << "the skipped spin's timer must not end this one";
    Run(0.2);
    EXPECT_FALSE(panel->startRotation);
    EXPECT_EQ(panel->LuckyCount(), 2);
}

TEST_F(WheelTest, AFiveSpinSeriesNeedsAWatchedVideoAndASkippedOneResolvesWithoutTurning) {
    now = kSundayNoon;
    Build();
    ArmVideos(platform::AdScript::Close());
    five->Press();
    Run(20);
    EXPECT_FALSE(panel->fiveRotate);
    EXPECT_EQ(panel->LuckyCount(), 0);

    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    five->Press();
    Run(1);
    ASSERT_TRUE(panel->fiveRotate);
    ASSERT_TRUE(panel->startRotation);
    // Skipping the first spin settles it at once, and the remaining four then resolve without
    // turning.
    skip->Press();
    Step();
    EXPECT_EQ(panel->LuckyCount(), 1);
    for (int spinNumber = 2; spinNumber <= 5; ++spinNumber) {
        // One step is just long enough for the pause and the next result. The count rises by
        // exactly one each time, from 2 to 5.
        Run(3.05);
        EXPECT_FALSE(panel->startRotation);
        EXPECT_EQ(panel->LuckyCount(), spinNumber);
    }
    // A longer wait shows that no sixth spin follows.
    Run(5);
    EXPECT_EQ(panel->LuckyCount(), 5);
    EXPECT_FALSE(panel->fiveRotate);
    EXPECT_EQ(panel->TurntableCount(), 2) << "a series leaves the free spins alone";
    EXPECT_TRUE(spin->GetSceneObject().ActiveSelf());
}

TEST_F(WheelTest, AFreeSpinTakenInASeriesPauseIsEvaluatedAndTheSeriesGoesOn) {
    now = kSundayNoon;
    Build();
    ArmVideos(platform::AdScript::Reward());
    five->Press();
    Run(3);
    ASSERT_EQ(panel->LuckyCount(), 1);
    ASSERT_TRUE(panel->fiveRotate) << "in the pause before the series' second spin";
    Run(1.5);  // late in the pause: the free spin still turns when the series' next one starts
    ASSERT_EQ(panel->LuckyCount(), 1);
    // The series' first spin has stored today's number, so reopening keeps the counts, and the
    // series itself goes on through the hiding.
    panel->OpenOrHideMyPanel(false);
    panel->OpenOrHideMyPanel(true);
    spin->Press();
    EXPECT_EQ(panel->TurntableCount(), 1);
    // Long enough for the free spin and the four left in the series, even where they overlap. 1 +
    // 1 + 4 gives the six counted below.
    Run(40);
    // Every spin started was evaluated: the series' five and the free one.
    EXPECT_EQ(panel->LuckyCount(), 6);
    EXPECT_FALSE(panel->fiveRotate);
    EXPECT_FALSE(panel->startRotation);
    EXPECT_EQ(panel->TurntableCount(), 1);
    EXPECT_TRUE(spin->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(skip->GetSceneObject().ActiveSelf());
}

TEST_F(WheelTest, ASpinCutByHidingIsNotEvaluatedAfterTheNextOneStarts) {
    store->SetInt("TurntableTime", 361);  // a spin already ended today: reopening keeps the counts
    store->SetInt("TurntableCount", 2);
    now = kSundayNoon;
    Build();
    spin->Press();
    Run(1);
    panel->OpenOrHideMyPanel(false);
    panel->OpenOrHideMyPanel(true);
    spin->Press();
    // Three seconds have passed since the first press but two since the second. A timer left from
    // the cut spin would have fired by now and raised the count.
    Run(2);  // past the cut spin's time, not the new one's
    EXPECT_EQ(panel->LuckyCount(), 0);
    EXPECT_TRUE(panel->startRotation);
    Run(1);
    EXPECT_EQ(panel->LuckyCount(), 1);
    EXPECT_EQ(panel->TurntableCount(), 0) << "the cut spin's count stays used";
}

TEST_F(WheelTest, LuckyMilestonesPayOnExactCountsAndTheTwentiethGrantsASecretary) {
    store->SetInt("TurntableTime", 361);
    store->SetInt("TurntableCount", 2);
    // One below the milestone, so the next landing makes it exactly 20.
    store->SetInt("TurntableLuckyCount", 19);
    now = kSundayNoon;
    Build();
    r = 85;
    u = 0.9f;  // slot 2: the gift amount
    const mpz_class money = Money();
    spin->Press();
    Run(3);
    EXPECT_EQ(panel->LuckyCount(), 20);
    // Slot 2 pays the whole gift and the milestone adds no money of its own.
    EXPECT_EQ(Money() - money, 1000);
    // The milestone follows the slot's reward after a short delay, and its toast then takes the
    // place of the slot's.
    Run(0.6);
    EXPECT_EQ(secretaries, std::vector<int>({13}));
    EXPECT_EQ(engine::Toast::Current()->Text(), "幸运值奖励:极品秘书");
    spin->Press();
    Run(4);
    EXPECT_EQ(secretaries.size(), 1u) << "21 is no milestone";
}

}  // namespace
