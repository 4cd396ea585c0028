// Offline income and the ad gift: the offer table, when the departure time is written, the start
// order with the income controller, the 64-bit departure time and the gift's bounds.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/offline/DepartureTime.h"
#include "game/economy/offline/OfflineManager.h"
#include "game/economy/offline/OfflinePanel.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/shops/ShopsFixture.h"

namespace {

using tarnwick::OfflineManager;

// Lies below 2^31 - 1 = 2147483647, so the test of the old integer format can store a time near it
// in 32 bits.
constexpr std::int64_t kNow = 1900000000;

class OfflineTest : public shops_test::ShopsTest {
protected:
    // The income controller and the manager in one frame, in the game's order.
    OfflineManager* Start(const std::string& perSecond) {
        if (!perSecond.empty()) store->SetString("MyInfo_AddMoenyNums", perSecond);
        // A second Start in the same test keeps the data already booted; the panel, the income
        // controller and the manager are new.
        if (!data) BootData();
        panel = AddManager<tarnwick::OfflinePanel>("Offline", [&](auto& p) { p.mData = data; });
        auto* object = engine::SceneObject::Create("Money");
        // Inactive until the limits, the panel and the clock are set, so the manager does not
        // start on its defaults. The income controller is added before the manager, whose offer
        // depends on the per-second income.
        object->SetActive(false);
        object->AddComponent<tarnwick::AddMoneyController>()->m_Data = data;
        manager = object->AddComponent<OfflineManager>();
        manager->MinTime = 300;
        manager->MaxTime = 7200;
        manager->MyOfflinePanel = panel;
        manager->Now = [this] { return now; };
        object->SetActive(true);
        Step();
        return manager;
    }
    std::string StoredDeparture() { return store->GetString("DepartureTime", ""); }

    // The wall clock the manager reads. Run moves the engine's timers but not this value, so a
    // test that needs time to pass on both sets it as well.
    std::int64_t now = kNow;
    tarnwick::OfflinePanel* panel = nullptr;
    OfflineManager* manager = nullptr;
};

TEST(OfflineAmount, SecondsTimesIncomeTimesTheTruncatedPercentage) {
    EXPECT_EQ(OfflineManager::OfflineAmount(600, 50, 0), 30000);
    EXPECT_EQ(OfflineManager::OfflineAmount(7200, 50, 0), 360000);
    EXPECT_EQ(OfflineManager::OfflineAmount(600, 50, 0.25f), 37500);
    EXPECT_EQ(OfflineManager::OfflineAmount(1, 3, 0.333f), 3);  // 133 % of 3 cut to 3
}

// The lower limit itself offers nothing: 300 s away gives 0. An absence of 600 s gives 600 × 50 =
// 30000, and 36000 s are cut to the maximum of 7200, which gives 360000.
TEST_F(OfflineTest, AnAbsenceIsOfferedWithinItsLimitsTwoSecondsAfterStart) {
    struct Case {
        std::int64_t away;
        long offered;  // 0: nothing
    };
    for (const Case c : {Case{299, 0}, Case{300, 0}, Case{600, 30000}, Case{36000, 360000}}) {
        SCOPED_TRACE(c.away);
        store->SetString("DepartureTime", std::to_string(kNow - c.away));
        Start("50");
        // The runs of 1.9 s and 0.2 s fall on either side of the two-second wait, so the stored
        // time is checked before the offer appears.
        Run(1.9);
        if (c.offered == 0) {
            EXPECT_EQ(StoredDeparture(), std::to_string(kNow - c.away));  // not refreshed
        } else {
            EXPECT_EQ(StoredDeparture(), std::to_string(kNow));  // refreshed at once
        }
        Run(0.2);
        EXPECT_EQ(panel->OfflineNums(), c.offered);
        // The income controller sits on the manager's object and goes with it. Left alive it would
        // keep the single instance, and the next case's copy would destroy itself.
        engine::SceneObject::Destroy(&manager->GetSceneObject());
        engine::SceneObject::Destroy(&panel->GetSceneObject());
        Step();
    }
}

TEST_F(OfflineTest, TheOfferWaitsTwoSecondsAndTakesTheBonusOfThatMoment) {
    store->SetString("DepartureTime", std::to_string(kNow - 600));
    Start("50");
    Run(1);
    OfflineManager::SetAllOffLineGain(0.25f);  // a secretary bought while the offer waits
    Run(0.9);
    EXPECT_EQ(panel->OfflineNums(), 0);  // not offered before its 2 s
    Run(0.2);
    EXPECT_EQ(panel->OfflineNums(), 37500);  // 600 x 50 x 125 / 100, not the 30000 of the start
}

TEST_F(OfflineTest, AnOfferPaysOnlyAfterAWatchedVideoAndOnlyOnce) {
    BootData();
    panel = AddManager<tarnwick::OfflinePanel>("Offline", [&](tarnwick::OfflinePanel& p) {
        p.mData = data;
        p.receiveBtns = AddManager<engine::Button>("Once", [](auto&) {});
        p.DoublereceiveBtns = AddManager<engine::Button>("Twice", [](auto&) {});
    });
    Step();
    panel->SetOfflineNums(30000);
    const mpz_class before = Money(), lifetime = data->AllMoney();
    ArmVideos(platform::AdScript::Fail(3, "no fill"));
    panel->receiveBtns->Press();
    Run(0.5);
    EXPECT_EQ(Money(), before);  // a failed video pays nothing

    ArmVideos(platform::AdScript::Reward(), 2);
    panel->DoublereceiveBtns->Press();
    Run(0.5);
    panel->receiveBtns->Press();  // a second answer for the same offer
    Run(0.5);
    // Twice the 30000 offered. Had the second press paid as well, the gain would be 90000.
    EXPECT_EQ(Money() - before, 60000);
    EXPECT_EQ(data->AllMoney() - lifetime, 60000);
}

TEST_F(OfflineTest, ABonusStoredBeforeARestartRaisesTheOffer) {
    store->SetFloat("Off_LineGain", 0.25f);
    store->SetString("DepartureTime", std::to_string(kNow - 600));
    Start("50");
    Run(2.1);
    EXPECT_FLOAT_EQ(OfflineManager::AllOffLineGain(), 0.25f);
    EXPECT_EQ(panel->OfflineNums(), 37500);
    // Setting the gain also writes it to the store at once, where the next start finds it.
    OfflineManager::SetAllOffLineGain(0.5f);
    EXPECT_FLOAT_EQ(store->GetFloat("Off_LineGain", 0), 0.5f);
}

TEST_F(OfflineTest, NoDepartureTimeOrNoIncomeOffersNothingAndWritesNothingAtStart) {
    Start("50");
    Run(3);
    EXPECT_EQ(panel->OfflineNums(), 0);
    EXPECT_FALSE(store->HasKey("DepartureTime"));

    engine::SceneObject::Destroy(&manager->GetSceneObject());
    Step();
    // An absence of 5000 s is within the limits, so it is the income of 0 that prevents the offer.
    // The old time must then stay as it was.
    store->SetString("DepartureTime", std::to_string(kNow - 5000));
    Start("0");
    Run(3);
    EXPECT_EQ(panel->OfflineNums(), 0);
    EXPECT_EQ(StoredDeparture(), std::to_string(kNow - 5000));
}

TEST_F(OfflineTest, TheDepartureTimeIsWrittenEveryMinuteAndWhenPaused) {
    Start("50");
    // Each step sets a different wall time, so the stored value tells which event wrote it: the
    // minute timer at 60 or the pause at 75.
    now = kNow + 59;
    Run(59);
    EXPECT_FALSE(store->HasKey("DepartureTime"));
    now = kNow + 60;
    Run(1.05);
    EXPECT_EQ(StoredDeparture(), std::to_string(kNow + 60));
    now = kNow + 75;
    engine::Engine::Current()->SetPaused(true);
    // No frame runs between the pause and this check, so the time has to be written during
    // SetPaused itself.
    EXPECT_EQ(StoredDeparture(), std::to_string(kNow + 75));
    now = kNow + 90;
    engine::Engine::Current()->SetPaused(false);  // resuming writes nothing
    EXPECT_EQ(StoredDeparture(), std::to_string(kNow + 75));
}

TEST_F(OfflineTest, TheDepartureTimeReadsTheOldIntegerAndStoresPast2038) {
    store->SetInt("DepartureTime", static_cast<std::int32_t>(kNow - 600));
    EXPECT_EQ(tarnwick::ReadDepartureTime(), kNow - 600);
    // 2^31 is one more than a signed 32-bit integer can hold, so this time survives only if it is
    // written and read in 64 bits.
    const std::int64_t after2038 = (std::int64_t{1} << 31) + 3600;
    tarnwick::WriteDepartureTime(after2038);
    EXPECT_EQ(tarnwick::ReadDepartureTime(), after2038);
    store->SetString("DepartureTime", "昨天");
    EXPECT_EQ(tarnwick::ReadDepartureTime(), std::nullopt);  // damaged: no offer, not the maximum
    store->SetString("DepartureTime", "0");
    EXPECT_EQ(tarnwick::ReadDepartureTime(), std::nullopt);

    // An absence across 2038 is still an absence.
    now = after2038 + 600;
    tarnwick::WriteDepartureTime(after2038);
    Start("50");
    Run(2.1);
    EXPECT_EQ(panel->OfflineNums(), 30000);
}

TEST_F(OfflineTest, TheGiftScalesWithThePerSecondIncomeWithinItsBounds) {
    BootData();
    engine::Random::InitState(7);
    struct Case {
        const char* perSecond;
        long low, high, step;
    };
    // With an income of 100 the gift is 1000 to 1499 times the income, hence steps of 100. With 5
    // that would be 7495 at most, below the floor, so the range is 10000 to 14999 in steps of 1.
    // An income that does not parse gets the same range.
    for (const Case c :
         {Case{"5", 10000, 14999, 1}, Case{"100", 100000, 149900, 100}, Case{"x", 10000, 14999, 1}}) {
        SCOPED_TRACE(c.perSecond);
        store->SetString("MyInfo_AddMoenyNums", c.perSecond);
        auto* gift = AddManager<tarnwick::RewardPanel>("Gift", [&](auto& p) { p.mData = data; });
        Step();
        // The amount is set at each opening, so 50 openings from a fixed seed try the bounds
        // repeatably.
        for (int i = 0; i < 50; ++i) {
            gift->OpenOrHideMyPanel(true);
            EXPECT_GE(gift->myRewardNum, c.low);
            EXPECT_LE(gift->myRewardNum, c.high);
            EXPECT_EQ(gift->myRewardNum % c.step, 0);
        }
        engine::SceneObject::Destroy(&gift->GetSceneObject());
        Step();
    }
}

}  // namespace
