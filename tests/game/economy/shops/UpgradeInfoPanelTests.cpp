// The tap upgrade: the first run's values, paying with an exact balance, the video upgrade, the
// hint chain, a damaged stored base and the overview rows unlocked by key presence.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/economy/firstrun/GuidPanel.h"
#include "game/economy/shops/ShopsFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

class UpgradeInfoPanelTest : public shops_test::ShopsTest {};

// The first run starts with a tap value of 2 and a price of 10. The upgrade adds the cut gain, 2 +
// 1 = 3, and moves the price to 10 × 1.25 = 12.5, rounded to 13.
TEST_F(UpgradeInfoPanelTest, AFirstRunStartsAtLevelZeroAndABalanceEqualToThePriceBuysExactly) {
    BootMoney(10);
    auto* panel = AddUpgradePanel(1.25, 1.5);
    EXPECT_EQ(panel->MyLevelNums(), 0);
    EXPECT_EQ(panel->PsClickEarningNums(), 2);
    EXPECT_EQ(panel->NowUpgradeCost(), 10);
    EXPECT_EQ(panel->NextUpgradeInfoNums(), 1);  // 1.5 × 1 cut
    EXPECT_EQ(store->GetString("MyInfo_PsClickAddMoeny", ""), "2");
    // The fallback of -1 tells a stored level 0 from a missing key.
    EXPECT_EQ(store->GetInt("MyInfo_PsClickLevelNums", -1), 0);

    panel->OnClickUpgrade();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(panel->MyLevelNums(), 1);
    EXPECT_EQ(panel->PsClickEarningNums(), 3);
    EXPECT_EQ(panel->NowUpgradeCost(), 13);
    EXPECT_EQ(tap->ClickEarningNums(), 3);
    EXPECT_EQ(Toast(), "");  // a paid upgrade shows no toast
}

TEST_F(UpgradeInfoPanelTest, TheButtonShowsThePriceFaceFromAnEqualBalanceAndTheVideoFaceBelow) {
    BootMoney(10);
    // The panel is built by hand because the fixture's helper sets no price and video objects.
    upgrade = AddManager<tarnwick::UpgradeInfoPanel>("Upgrade", [&](tarnwick::UpgradeInfoPanel& p) {
        p.m_Data = data;
        p.ShowPrice = engine::SceneObject::Create("Price");
        p.ShowVideo = engine::SceneObject::Create("Video");
    });
    Step();
    EXPECT_TRUE(upgrade->ShowPrice->ActiveSelf());
    EXPECT_FALSE(upgrade->ShowVideo->ActiveSelf());
    data->Money.SetValue(9);
    // No income item is owned, so the balance stays at 9 while time runs. The wait leaves room for
    // the face to change on a timer instead of at once.
    Run(1.1);
    EXPECT_FALSE(upgrade->ShowPrice->ActiveSelf());
    EXPECT_TRUE(upgrade->ShowVideo->ActiveSelf());
}

// A balance of 9 is one short of the first price. The closed video must leave both level and
// balance as they were; the rewarded one raises the level and still takes nothing, so 9 remains.
// Only the free upgrade is announced by a toast.
TEST_F(UpgradeInfoPanelTest, ShortOfMoneyAWatchedVideoUpgradesForFreeAndAClosedOneChangesNothing) {
    BootMoney(9);
    auto* panel = AddUpgradePanel();
    ArmVideos(platform::AdScript::Close());
    panel->OnClickUpgrade();
    Run(1);
    EXPECT_EQ(panel->MyLevelNums(), 0);
    EXPECT_EQ(Money(), 9);

    ArmVideos(platform::AdScript::Reward());
    panel->OnClickUpgrade();
    Run(0.5);
    EXPECT_EQ(panel->MyLevelNums(), 1);
    EXPECT_EQ(panel->PsClickEarningNums(), 3);
    EXPECT_EQ(Money(), 9);
    EXPECT_EQ(Toast(), "升级成功");
    EXPECT_EQ(store->GetInt("MyInfo_PsClickLevelNums", -1), 1);
}

TEST_F(UpgradeInfoPanelTest, TheHintChainAdvancesOnOpenPaidUpgradeAndCloseButNotOnAVideo) {
    BootMoney(5);
    auto* guide = AddManager<tarnwick::GuidPanel>("Guide", [](tarnwick::GuidPanel&) {});
    auto* panel = AddUpgradePanel();
    // The chain is started by hand at its first hint; opening the panel then moves it to the
    // second.
    guide->ShowOrHideUpgrade_01(true);
    panel->OpenOrHideUpgradeInfoPanel(true);
    EXPECT_FALSE(guide->TouchUpgrade_01_bool);
    EXPECT_TRUE(guide->TouchUpgrade_02_bool);

    ArmVideos(platform::AdScript::Reward());
    panel->OnClickUpgrade();  // 5 < 10: a video
    Run(0.5);
    ASSERT_EQ(panel->MyLevelNums(), 1);
    EXPECT_TRUE(guide->TouchUpgrade_02_bool);

    // After the video upgrade the price is 13, so 100 pays for the next one, and this paid click
    // is what moves the chain on to the third hint.
    data->Money.SetValue(100);
    panel->OnClickUpgrade();
    EXPECT_FALSE(guide->TouchUpgrade_02_bool);
    EXPECT_TRUE(guide->TouchUpgrade_03_bool);
    panel->OpenOrHideUpgradeInfoPanel(false);
    EXPECT_FALSE(guide->TouchUpgrade_03_bool);
    EXPECT_TRUE(guide->TouchScreen01_bool);
}

// Text that is no number falls back to 2 and a negative level to 0. The good value is also written
// back, so the next start does not meet the damaged text again.
TEST_F(UpgradeInfoPanelTest, ADamagedStoredBaseIsLoggedAndTheDefaultUsed) {
    store->SetString("MyInfo_PsClickAddMoeny", "两块");
    store->SetInt("MyInfo_PsClickLevelNums", -4);
    BootMoney(0);
    LogCapture log;
    auto* panel = AddUpgradePanel();
    EXPECT_EQ(panel->PsClickEarningNums(), 2);
    EXPECT_EQ(panel->MyLevelNums(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "两块"));
    EXPECT_EQ(store->GetString("MyInfo_PsClickAddMoeny", ""), "2");
}

TEST_F(UpgradeInfoPanelTest, OverviewRowsUnlockByKeyPresenceWhenThePanelOpens) {
    store->SetInt("MyTask_T1", 1);
    store->SetInt("Recruitment_Level_Achieve10R0", 10);
    BootMoney(0);
    auto* panel = AddUpgradePanel();
    // The sizes come from the fixture's four assets and two employees, and they are asserted
    // because the rows are indexed below.
    ASSERT_EQ(panel->myCorporateUpgradeShowItems.size(), 4u);
    ASSERT_EQ(panel->myRecruitmentUpgradeShowItems.size(), 2u);
    EXPECT_FALSE(panel->myCorporateUpgradeShowItems[0]->IsUnlock);
    EXPECT_TRUE(panel->myCorporateUpgradeShowItems[1]->IsUnlock);
    EXPECT_TRUE(panel->myCorporateUpgradeShowItems[1]->Locks[0]->ActiveSelf());
    EXPECT_FALSE(panel->myCorporateUpgradeShowItems[1]->Locks[1]->ActiveSelf());
    EXPECT_FALSE(panel->myRecruitmentUpgradeShowItems[0]->IsUnlock);  // level 10 is not enough

    // Unlocking is worked out afresh at each opening and not remembered: a deleted key locks its
    // row again. For an employee only the level-20 key counts.
    store->DeleteKey("MyTask_T1");
    store->SetInt("Recruitment_Level_Achieve20R0", 20);
    panel->OpenOrHideUpgradeInfoPanel(true);
    EXPECT_FALSE(panel->myCorporateUpgradeShowItems[1]->IsUnlock);
    EXPECT_TRUE(panel->myRecruitmentUpgradeShowItems[0]->IsUnlock);
}

}  // namespace
