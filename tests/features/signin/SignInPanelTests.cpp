// The sign-in: when a claim is due, what each day pays plainly and doubled, one claim per day
// even with a video pending, the automatic opening and the stored time past 2038.
#include "features/signin/SignInPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "features/RewardFixture.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/signin/OneDayItems.h"
#include "game/app/data/SaveKeys.h"

namespace {

using features::SignInPanel;

// Noon leaves twelve hours to the next local midnight, which lets a test step to either side of
// it. The value is still below 2147483647, so casting it to a 32-bit time loses nothing.
constexpr std::int64_t kSundayNoon = 1798344000;  // 2026-12-27 12:00 in China, a Sunday
constexpr std::int64_t kDay = 86400;

// Builds a sign-in panel on a clock the test moves by hand. Outside calls are recorded instead of
// carried out, so a test can read a claim's effect from the money, the stored keys and these
// records.
class SignInTest : public reward_test::RewardTest {
protected:
    // Holds the arguments in call order, so comparing a whole vector checks which grants were
    // made, how many and in what order.
    struct Grants {
        std::vector<int> secretaries, assets;
        int openedSecretaries = 0, openedAssets = 0;
    };

    // Values meant as an old save must be in the store before this runs, because the panel has
    // already judged the day when it returns. It may run again once the earlier panel is
    // destroyed: data and tap income are kept, the UI objects are made anew.
    SignInPanel* Build() {
        if (!data) BootData();
        if (!tap) AddTapIncome();
        group = engine::CreateUIObject("SignIn", nullptr)->AddComponent<engine::CanvasGroup>();
        // Alpha 0 stands for a closed panel; the automatic opening is later seen as a change to 1.
        group->SetAlpha(0);
        for (auto& b : shown) b = engine::SceneObject::Create("State");
        claim = MakeButton("Claim");
        doubled = MakeButton("Double");
        close = MakeButton("Close");
        panel = AddManager<SignInPanel>("SignInPanel", [&](SignInPanel& p) {
            p.M_Data = data;
            p.clickAddMoneyController = tap;
            p.MyPanelCanvas = group;
            p.GetRewardBtns = claim;
            p.DoubleGetRewardBtns = doubled;
            p.CloseTaskPanel = close;
            for (std::size_t i = 0; i < 3; ++i) p.ShowBnts[i] = shown[i];
            for (int d = 0; d < 7; ++d) {
                auto* cell = engine::SceneObject::Create("Day")->AddComponent<features::OneDayItems>();
                p.MyOneDayItems.push_back(cell);
            }
            // The clock is read through the fixture at each call, so changing now moves the
            // panel's time without a rebuild. The panel notices a new day when JudgeTodayRevive
            // runs.
            p.serverTime = [this] { return now; };
            // A fixed offset keeps midnight and weekday the same on whatever machine runs the
            // tests.
            p.zone = features::LocalZone::Fixed(ChinaOffset);
            p.links->SignGetMS = [this](int n) { grants.secretaries.push_back(n); };
            p.links->OpenSecretaries = [this] { ++grants.openedSecretaries; };
            // An amount unlike the 2000 of day 1, so the gift can be told apart in the balance.
            p.links->myRewardNum = [] { return mpz_class(777); };
            p.links->SignGetIt = [this](int n) { grants.assets.push_back(n); };
            p.links->OpenOrHideMyTaskPanel = [this] { ++grants.openedAssets; };
        });
        Step();
        return panel;
    }
    // Claims the due day with the plain button, one local day after the last.
    void ClaimNextDay() {
        now += kDay;
        // The day must be judged again after the clock moves and before the press, since the
        // button acts on the last judgement. When nothing is due, the press changes nothing, which
        // the eighth call in the seven-day test relies on.
        panel->JudgeTodayRevive();
        claim->Press();
    }

    SignInPanel* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::SceneObject* shown[3] = {};
    engine::Button *claim = nullptr, *doubled = nullptr, *close = nullptr;
    Grants grants;
};

TEST_F(SignInTest, AClaimIsDueOncePerLocalDayAndAgainAfterWholeWeeks) {
    now = kSundayNoon;  // a first run on a Sunday: stored weekday 0 equals today, but time 0 is long ago
    Build();
    EXPECT_TRUE(panel->TodayRevive);
    EXPECT_TRUE(shown[0]->ActiveSelf());

    now = kSundayNoon + 12 * 3600 - 60;  // 23:59 local
    claim->Press();
    EXPECT_FALSE(panel->TodayRevive);
    EXPECT_TRUE(shown[1]->ActiveSelf());
    now += 10;
    panel->JudgeTodayRevive();
    EXPECT_FALSE(panel->TodayRevive) << "10 s later, same day";
    // The claim was at 23:59:00, and 10 + 110 seconds later it is 00:01:00. Two minutes are enough
    // for a new claim, so the local day decides and not 24 elapsed hours.
    now += 110;  // 00:01 local, the next day
    panel->JudgeTodayRevive();
    EXPECT_TRUE(panel->TodayRevive);
    claim->Press();
    // The weekday now equals the stored one, so the elapsed time of 604800 seconds has to make the
    // claim due.
    now += 7 * kDay;  // the same weekday a week later
    panel->JudgeTodayRevive();
    EXPECT_TRUE(panel->TodayRevive);
    // The third claim is due but not taken: the count stays at two and no third reward key exists.
    EXPECT_EQ(panel->Check_ins(), 2);
    EXPECT_TRUE(store->HasKey("MySignIn_Reward1"));
    EXPECT_TRUE(store->HasKey("MySignIn_Reward2"));
    EXPECT_FALSE(store->HasKey("MySignIn_Reward3"));
}

TEST_F(SignInTest, AClaimStoresTodaysWeekdaySoItIsNotDueAgainThatDay) {
    store->SetInt("MySignIn_CheckNums", 1);
    store->SetInt("MySignIn_DayNums", 0);  // claimed on the Sunday before
    store->SetInt("MySignIn_CheckTimes", static_cast<std::int32_t>(kSundayNoon));
    now = kSundayNoon + kDay;  // Monday noon
    Build();
    ASSERT_TRUE(panel->TodayRevive);
    claim->Press();
    // The fallback of -1 tells an absent key from a stored Sunday, which is 0. Monday is stored as
    // 1.
    EXPECT_EQ(store->GetInt("MySignIn_DayNums", -1), 1);
    now += 10;
    panel->JudgeTodayRevive();
    EXPECT_FALSE(panel->TodayRevive);
    EXPECT_EQ(panel->Check_ins(), 2);
}

TEST_F(SignInTest, OnTheSameWeekdayAClaimIsDueFrom172801SecondsOn) {
    struct Case {
        std::int64_t sinceClaim;
        bool due;
    };
    // With equal weekdays the gap must exceed two days: 172800 seconds is exactly 2 * 86400 and
    // not yet due, one second more is. The stored count of 3 stays below seven, so it cannot be
    // what blocks a claim.
    for (const Case c : {Case{172800, false}, Case{172801, true}, Case{604800, true}}) {
        SCOPED_TRACE(c.sinceClaim);
        now = kSundayNoon;
        store->SetInt("MySignIn_CheckNums", 3);
        store->SetInt("MySignIn_DayNums", 0);  // Sunday, as today
        store->SetInt("MySignIn_CheckTimes", static_cast<std::int32_t>(now - c.sinceClaim));
        Build();
        EXPECT_EQ(panel->TodayRevive, c.due);
        EXPECT_EQ(shown[0]->ActiveSelf(), c.due);
        // The old panel has to be gone before the next case builds its own. No case claims, so the
        // time set through the 32-bit key is the one being judged.
        engine::SceneObject::Destroy(&panel->GetSceneObject());
        Step();
    }
}

TEST_F(SignInTest, EachDayPaysItsRewardAndSevenClaimsEndTheSignIn) {
    now = kSundayNoon;
    Build();
    // Both totals are taken because day 1 raises the balance and the lifetime sum alike by 2000.
    const mpz_class money = Money(), lifetime = data->AllMoney();
    claim->Press();  // day 1
    EXPECT_EQ(Money() - money, 2000);
    EXPECT_EQ(data->AllMoney() - lifetime, 2000);
    ClaimNextDay();  // day 2
    EXPECT_EQ(grants.secretaries, std::vector<int>({2}));
    ClaimNextDay();  // day 3
    EXPECT_TRUE(tap->AutoClick());
    // Taken after day 3 so that the difference is day 4's gift alone; ClaimNextDay runs no frames,
    // so no income over time slips in.
    const mpz_class beforeGift = Money();
    ClaimNextDay();  // day 4
    EXPECT_EQ(Money() - beforeGift, 777);
    ClaimNextDay();  // day 5
    EXPECT_TRUE(tap->DoubleGetMoney());
    ClaimNextDay();  // day 6
    EXPECT_EQ(grants.assets, std::vector<int>({0}));
    EXPECT_EQ(grants.openedAssets, 1);
    ClaimNextDay();  // day 7
    EXPECT_EQ(grants.secretaries, std::vector<int>({2, 5}));
    // Days 2 and 7 both grant a secretary, yet the secretaries panel is opened once over the whole
    // week.
    EXPECT_EQ(grants.openedSecretaries, 1);
    EXPECT_EQ(store->GetInt("MySignIn_CheckNums", 0), 7);

    ClaimNextDay();  // nothing is due after the seventh day
    EXPECT_FALSE(panel->TodayRevive);
    EXPECT_TRUE(shown[2]->ActiveSelf());
    EXPECT_EQ(store->GetInt("MySignIn_CheckNums", 0), 7);
    EXPECT_FALSE(store->HasKey("MySignIn_Reward8"));
    EXPECT_EQ(grants.secretaries.size(), 2u);
}

TEST_F(SignInTest, ADoubledClaimPaysTwiceTheMoneyAndAClosedVideoNothing) {
    now = kSundayNoon;
    Build();
    // The first video is closed without a reward, so neither money nor the day may be taken, and
    // the same day can still be doubled afterwards.
    ArmVideos(platform::AdScript::Close());
    const mpz_class money = Money();
    doubled->Press();
    Run(20);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(panel->Check_ins(), 0);

    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    doubled->Press();
    Run(20);
    // Day 1 pays 2000 plainly, so doubled it is 4000, and it still counts as one claim.
    EXPECT_EQ(Money() - money, 4000);
    EXPECT_EQ(panel->Check_ins(), 1);
    // Day 2 (one claim taken) offers no double on a new weekday.
    now += kDay;
    panel->JudgeTodayRevive();
    EXPECT_FALSE(doubled->GetSceneObject().ActiveSelf());
}

TEST_F(SignInTest, AClaimDuringADoubledClaimsVideoTakesTheDayOnce) {
    now = kSundayNoon;
    Build();
    ArmVideos(platform::AdScript::Reward());
    // A reward is scripted again, so a second video, should one start, would also end in a reward
    // and show up as an extra payment.
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    const mpz_class money = Money();
    doubled->Press();
    doubled->Press();  // a second press while the first video plays
    claim->Press();    // and a plain claim
    Run(40);
    EXPECT_EQ(panel->Check_ins(), 1);
    // The plain claim takes the day while the video is pending, so 2000 is paid; the video's
    // reward then finds the day used and adds neither its 4000 nor a second claim.
    EXPECT_EQ(Money() - money, 2000);
    EXPECT_FALSE(store->HasKey("MySignIn_Reward2"));
}

TEST_F(SignInTest, ThePanelOpensByItselfOnlyAfterBothFirstRunGuides) {
    now = kSundayNoon;
    Build();
    // Two seconds is longer than the opening delay checked below, so the panel stays closed
    // because of the guides and not for want of time.
    Run(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);

    store->SetInt(tarnwick::SaveKeys::MyChatGuide, 1);
    store->SetInt(tarnwick::SaveKeys::MyTouchAddCarGuide, 1);
    engine::SceneObject::Destroy(&panel->GetSceneObject());
    Step();
    Build();
    // 0.9 seconds is too early and 0.9 + 0.2 = 1.1 is late enough, which puts the opening at about
    // one second after the build.
    Run(0.9);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    Run(0.2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(SignInTest, TheClaimTimeIsKeptPast2038AndTheOldFormStillReads) {
    // An old save whose 32-bit time wrapped: 2038-06-01 12:00 in China stored as a negative number.
    const std::int64_t june2038 = 2158977600LL;
    // 2158977600 is above the 32-bit maximum, so it is stored as 2158977600 - 4294967296 =
    // -2135989696. LastClaimTime must turn that back into the full value, or the last claim would
    // seem to lie far in the past.
    store->SetInt("MySignIn_CheckTimes", static_cast<std::int32_t>(static_cast<std::uint32_t>(june2038)));
    store->SetInt("MySignIn_DayNums", 2);  // that Tuesday
    store->SetInt("MySignIn_CheckNums", 3);
    now = june2038 + 60;
    Build();
    EXPECT_EQ(panel->LastClaimTime(), june2038);
    EXPECT_FALSE(panel->TodayRevive);

    now += kDay;
    panel->JudgeTodayRevive();
    claim->Press();
    // A new claim writes its time as text under a second key, where 32 bits are no limit. From
    // then on this value is the one read, although the old key is still in the store.
    EXPECT_EQ(store->GetString("MySignIn_CheckTimes64", ""), std::to_string(now));
    EXPECT_EQ(panel->LastClaimTime(), now);
    EXPECT_EQ(panel->Check_ins(), 4);
}

TEST_F(SignInTest, AnOutOfRangeStoredCountIsKeptToTheSevenDays) {
    store->SetInt("MySignIn_CheckNums", 41);
    // Weekday 3 differs from today's Sunday, so the weekday does not hold the claim back; the
    // count of 41, cut to 7, does.
    store->SetInt("MySignIn_DayNums", 3);
    now = kSundayNoon;
    // The capture has to exist before the build, because the stored count is read and warned about
    // there.
    engine::LogCapture log;
    Build();
    EXPECT_EQ(panel->Check_ins(), 7);
    EXPECT_FALSE(panel->TodayRevive);
    claim->Press();
    EXPECT_FALSE(store->HasKey("MySignIn_Reward8"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "签到次数"));
}

}  // namespace
