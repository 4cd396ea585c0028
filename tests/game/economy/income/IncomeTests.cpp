// The income engine: the tap value, the coins a tap throws and what they pay, the two boosts
// with their two kinds, the per-second income and the stored values that start them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/income/CoinsManager.h"
#include "game/economy/income/TapValue.h"
#include "platform/ads/AdPlugin.h"
#include "services/psdk/PSDK.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using tarnwick::AddMoneyController;
using tarnwick::ClickAddMoneyController;
using tarnwick::CoinsManager;
using tarnwick::TapValueInputs;

// One row of the tap value table. The base and the two bonuses fill a TapValueInputs, while the
// connectors are passed beside it. The bonuses are fractions, so 0.5 adds half as much again.
struct TapCase {
    const char* name;
    long base;
    int connectors;
    float employment, corporate;
    long expected;
};

TEST(TapValue, BaseTimesConnectorsTimesTheRoundedBonusFactor) {
    // In the second row the bonuses make the factor 1 + 0.5 + 0.25 = 1.75, and 2 × 3 × 1.75 = 10.5
    // is cut to 10. In the fifth, 7 × 1.1 = 7.7 is cut to 7.
    const TapCase cases[] = {
        {"fresh game", 2, 1, 0, 0, 2},
        {"three connectors, halves and quarters", 2, 3, 0.5f, 0.25f, 10},
        // (0.05 + 1) + 0.15 in floats is 1.1999999; truncating its ten-thousandths gave 11999.
        {"0.05 + 0.15 is exactly 1.2", 10000, 1, 0.05f, 0.15f, 12000},
        {"0.05 + 0.15 on a small base", 2, 5, 0.05f, 0.15f, 12},
        {"the product is cut to whole money", 7, 1, 0.1f, 0, 7},
        {"no connectors pay nothing", 2, 0, 0.5f, 0, 0},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TapValueInputs inputs{mpz_class(c.base), c.employment, c.corporate};
        EXPECT_EQ(tarnwick::ComputeTapValue(inputs, c.connectors), c.expected);
    }
}

// Builds the coin pool and the tap controller for the tests. A test boots the data first, because
// AddTapIncome hands the fixture's data pointer to the controller.
class IncomeTest : public economy_test::EconomyTest {
protected:
    ClickAddMoneyController* AddTapIncome(int connectors, int poolSize = 10, float flight = 0.5f) {
        auto* coinsObject = engine::SceneObject::Create("Coins");
        // The object stays inactive until the pool size, flight value and prefab are set, so the
        // manager comes alive with this test's values and not with its defaults.
        coinsObject->SetActive(false);
        coins = coinsObject->AddComponent<CoinsManager>();
        coins->maxCoins = poolSize;
        coins->moveSpeed = flight;
        coins->coinPrefab = std::make_shared<tarnwick::ObjectTemplate>(
            tarnwick::ObjectTemplate{"Coin", [] { return engine::SceneObject::Create("Coin"); }});
        coinsObject->SetActive(true);
        // Stored before the controller is created, because the controller takes its connector
        // count from the store when it starts.
        store->SetInt("MyInfo_ClickConnector", connectors);
        auto* tap = AddManager<ClickAddMoneyController>("Tap", [&](ClickAddMoneyController& c) {
            c.m_Data = data;
            c.coinsManager = coins;
        });
        Step();
        return tap;
    }
    // The script decides how a video ends, for example with the reward or closed early. It is set
    // last, after the SDK is initialised and has had one frame.
    void ArmVideos(platform::AdScript script) {
        orvik::PDict conf = orvik::PDict::object();
        conf["Appid"] = "480236915702";
        conf["AdIdReward"] = 999000000;
        conf["AdIdInterstitial"] = 999000000;
        orvik::PSDK::Init(conf);
        Step();
        platform::AdPlugin::ScriptVideo(script);
    }

    CoinsManager* coins = nullptr;
};

// Three coins of 10 pay 30. In double mode each coin pays 20, so the tap pays 60. Multiplying the
// doubled value by the connectors as well would make each coin worth 60 and the tap 180.
TEST_F(IncomeTest, ACoinPaysTheTapValueAndTwiceItInDoubleModeNotTwiceTimesConnectors) {
    ASSERT_NE(BootData(), nullptr);
    store->SetFloat("MyInfo_EmploymentBonusNums", 0.5f);
    store->SetFloat("MyInfo_CorporateBonusNums", 0.25f);
    ClickAddMoneyController* tap = AddTapIncome(3);
    tap->SetAllClickEarningNums();
    ASSERT_EQ(tap->ClickEarningNums(), 10);
    EXPECT_EQ(store->GetString("MyInfo_ClickAddMoeny", ""), "10");

    const mpz_class before = Money();
    const mpz_class lifetimeBefore = data->AllMoney();
    tap->OnClikGetCions({100, 200, 0});
    EXPECT_EQ(Money(), before);  // paid as the coins land
    Run(1);
    EXPECT_EQ(Money() - before, 30);
    EXPECT_EQ(data->AllMoney() - lifetimeBefore, 30);

    tap->StartSign_StartDoubleGetMoeny(5);
    ASSERT_TRUE(tap->DoubleGetMoney());
    tap->OnClikGetCions({100, 200, 0});
    Run(1);
    EXPECT_EQ(Money() - before, 30 + 3 * 20);
}

// With 12 connectors and a pool of 10, ten coins fly and two pay at once. The second tap finds the
// pool empty, so all 12 pay at once, 2 + 12 = 14 values. When the ten land the total is 24,
// exactly two full taps: no coin is lost or paid twice.
TEST_F(IncomeTest, CoinsBeyondThePoolStillPayTheirValue) {
    ASSERT_NE(BootData(), nullptr);
    ClickAddMoneyController* tap = AddTapIncome(12, 10);
    tap->SetAllClickEarningNums();
    ASSERT_EQ(tap->ClickEarningNums(), 24);  // base 2 × 12 connectors

    const mpz_class before = Money();
    tap->OnClikGetCions({0, 0, 0});
    EXPECT_EQ(Money() - before, 2 * 24);  // the two undrawn coins pay at once
    EXPECT_EQ(coins->IdleCoins(), 0u);
    tap->OnClikGetCions({0, 0, 0});  // every coin still in flight
    EXPECT_EQ(Money() - before, 14 * 24);
    Run(1);
    EXPECT_EQ(Money() - before, 24 * 24);
    EXPECT_EQ(coins->IdleCoins(), 10u);
}

TEST_F(IncomeTest, ARewardAutoTapOf120SecondsTapsExactly120Times) {
    ASSERT_NE(BootData(), nullptr);
    ClickAddMoneyController* tap = AddTapIncome(1);
    tap->SetAllClickEarningNums();
    ASSERT_EQ(tap->ClickEarningNums(), 2);
    const mpz_class before = Money();
    tap->StartSign_StartAutoClick(120);
    EXPECT_TRUE(tap->AutoClick());
    Run(60.5);
    // One connector and a value of 2 make a tap worth 2, so half the gain is the number of taps
    // that have paid.
    EXPECT_EQ((Money() - before) / 2, 60);
    // This takes the run to 130.5 s, past the 120 s boost, so the last coins have landed and a tap
    // beyond the 120th would show.
    Run(70);
    EXPECT_FALSE(tap->AutoClick());
    EXPECT_EQ((Money() - before) / 2, 120);
}

TEST_F(IncomeTest, AnAdBoostAndARewardBoostEachKeepTheirOwnTime) {
    ASSERT_NE(BootData(), nullptr);
    ClickAddMoneyController* tap = AddTapIncome(1);
    tap->DoubleGetMoneyTimeConst = 30;
    ArmVideos(platform::AdScript::Reward());

    tap->StartSign_StartDoubleGetMoeny(10);
    tap->OnClickDoubleGetMoeny();
    Run(2);
    ASSERT_TRUE(tap->DoubleGetMoney());
    Run(12);  // the reward double has ended; the ad double runs on
    EXPECT_TRUE(tap->DoubleGetMoney());
    EXPECT_GT(tap->DoubleGetMoneyTime(), 10);
    // About 34 s have now passed. Had the reward's 10 s and the ad's 30 s been added up to 40 s,
    // the double would still be on.
    Run(20);
    EXPECT_FALSE(tap->DoubleGetMoney());

    // The other way round: a short ad boost ends first, the long reward boost stays.
    tap->DoubleGetMoneyTimeConst = 5;
    tap->OnClickDoubleGetMoeny();
    tap->StartSign_StartDoubleGetMoeny(40);
    Run(10);
    EXPECT_TRUE(tap->DoubleGetMoney());
    // About 30 of the reward's 40 s remain: the end of the ad's 5 s must neither clear nor shorten
    // them.
    EXPECT_GT(tap->DoubleGetMoneyTime(), 25);

    // Automatic tapping: the ad kind taps about three times a second beside the reward kind.
    tap->AutoClickTimeConst = 3;
    tap->StartSign_StartAutoClick(20);
    tap->OnClickAutoClick();
    // After 6 s the ad's 3 s of tapping are over but the reward's 20 s are not. The 16 s that
    // follow make 22 and end both.
    Run(6);
    EXPECT_TRUE(tap->AutoClick());
    Run(16);
    EXPECT_FALSE(tap->AutoClick());
}

TEST_F(IncomeTest, AClosedVideoGrantsNothing) {
    ASSERT_NE(BootData(), nullptr);
    ClickAddMoneyController* tap = AddTapIncome(2);
    ArmVideos(platform::AdScript::Close());
    tap->OnClickDoubleGetMoeny();
    Run(20);
    EXPECT_FALSE(tap->DoubleGetMoney());

    platform::AdPlugin::ScriptVideo(platform::AdScript::Close());
    tap->OnClickAutoClick();
    Run(20);
    EXPECT_FALSE(tap->AutoClick());

    platform::AdPlugin::ScriptVideo(platform::AdScript::Close());
    tap->OnClickAddConnectorNums();
    Run(20);
    EXPECT_EQ(tap->ConnectorNums(), 2);

    // The same button with a watched video adds a connector, in the controller and in the store,
    // so the refusal above comes from the closed video.
    platform::AdPlugin::ScriptVideo(platform::AdScript::Reward());
    tap->OnClickAddConnectorNums();
    Run(20);
    EXPECT_EQ(tap->ConnectorNums(), 3);
    EXPECT_EQ(store->GetInt("MyInfo_ClickConnector", 0), 3);
}

TEST_F(IncomeTest, WithoutAStoredTapValueItIsComputedHalfASecondAfterStart) {
    ASSERT_NE(BootData(), nullptr);
    store->SetString("MyInfo_PsClickAddMoeny", "7");
    ClickAddMoneyController* tap = AddTapIncome(2);
    // One frame has run and nothing is stored yet. The half second must pass before 7 × 2
    // connectors = 14 appears.
    EXPECT_FALSE(store->HasKey("MyInfo_ClickAddMoeny"));
    Run(0.6);
    EXPECT_EQ(tap->ClickEarningNums(), 14);
    EXPECT_EQ(store->GetString("MyInfo_ClickAddMoeny", ""), "14");
}

TEST_F(IncomeTest, StoredAmountsThatDoNotParseAreLoggedAndDefault) {
    ASSERT_NE(BootData(), nullptr);
    store->SetString("MyInfo_AddMoenyNums", "12abc");
    store->SetString("MyInfo_ClickAddMoeny", "");
    store->SetString("MyInfo_PsClickAddMoeny", "lots");
    LogCapture log;
    ClickAddMoneyController* tap = AddTapIncome(1);
    auto* perSecond =
        AddManager<AddMoneyController>("PerSecond", [&](AddMoneyController& c) { c.m_Data = data; });
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MyInfo_AddMoenyNums"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MyInfo_ClickAddMoeny"));
    EXPECT_EQ(perSecond->EarningsSecondNums(), 0);
    // The tap value is computed half a second after the start, so the error for its base is looked
    // for after this run.
    Run(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MyInfo_PsClickAddMoeny"));
    EXPECT_EQ(tap->ClickEarningNums(), 2);  // the default base per tap
}

TEST_F(IncomeTest, TheIncomePerSecondIsCreditedEverySecondAndStored) {
    ASSERT_NE(BootData(), nullptr);
    store->SetString("MyInfo_AddMoenyNums", "5");
    auto* label = engine::SceneObject::Create("Label")->AddComponent<engine::Label>();
    auto* perSecond = AddManager<AddMoneyController>("PerSecond", [&](AddMoneyController& c) {
        c.m_Data = data;
        c.EarningsSecond_T = label;
        c.CarIncomeOf = [] { return mpz_class(3); };
    });
    Step();
    EXPECT_EQ(label->Text(), "8元/秒");
    const mpz_class before = Money();
    Run(3.05);
    // Three credits of the stored 5. The 3 from the car callback counts in the label, 5 + 3 = 8,
    // but is not paid here, or the gain would be 24.
    EXPECT_EQ(Money() - before, 15);
    EXPECT_EQ(data->AllMoney(), 15);

    // A negative change lowers the stored income to 5 - 2 = 3, and the label adds the cars' 3 to
    // it again.
    perSecond->RefreshMyAddMoenyData(mpz_class(-2));
    EXPECT_EQ(store->GetString("MyInfo_AddMoenyNums", ""), "3");
    EXPECT_EQ(label->Text(), "6元/秒");

    // A second copy destroys itself; the first keeps the slot.
    AddManager<AddMoneyController>("Copy", [](AddMoneyController&) {});
    Step();
    EXPECT_EQ(AddMoneyController::Instance(), perSecond);
}

}  // namespace
