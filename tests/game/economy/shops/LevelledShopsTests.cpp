// Income items and employees: purchase and upgrade against the per-second income, the hiring
// gate, the level-10 and level-20 milestones across a restart, and the employee video upgrade.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/economy/shops/ShopPrices.h"
#include "game/economy/shops/ShopsFixture.h"

namespace {

// Row i of a panel is the one whose save keys end in the shop's letter and i, so Item(p, 1) goes
// with "Earning_Level_E1" and Employee(p, 0) with "Recruitment_Level_R0".
class LevelledShopsTest : public shops_test::ShopsTest {
protected:
    tarnwick::EarningSingleItem* Item(tarnwick::EarningsSecondPanel* p, int i) { return p->Rows[i].Get(); }
    tarnwick::MyRecruitmentItems* Employee(tarnwick::RecruitmentPanel* p, int i) { return p->Rows[i].Get(); }
};

// Row 0 costs 100 and gains 5, so the exact balance hires level 1 and leaves 0. AddMoneyInfo is
// the gain the next upgrade will bring, not the present one: 5 at level 1, then 5 + 10 = 15 at
// level 2.
TEST_F(LevelledShopsTest, BuyingAnItemCostsItsPriceAndAddsItsGainThenEachUpgradeAddsTheNextGain) {
    BootMoney(100);
    auto* row = Item(AddItems(), 0);
    EXPECT_FALSE(row->IsBuy);
    row->OnClickBuyOrUpgrade();
    EXPECT_EQ(Money(), 0);  // a balance equal to the price buys
    EXPECT_TRUE(row->IsBuy);
    EXPECT_EQ(row->MyItemLevel(), 1);
    EXPECT_EQ(income->EarningsSecondNums(), 5);
    EXPECT_EQ(row->UpgradeCost, 114);
    EXPECT_EQ(row->AddMoneyInfo, 10);
    EXPECT_EQ(store->GetInt("MyEarning_E0", 0), 1);
    EXPECT_EQ(store->GetInt("Earning_Level_E0", 0), 1);

    row->OnClickBuyOrUpgrade();  // 0 < 114
    EXPECT_EQ(Toast(), "钱不够!!!");
    EXPECT_EQ(row->MyItemLevel(), 1);
    data->Money.SetValue(114);
    row->OnClickBuyOrUpgrade();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(row->MyItemLevel(), 2);
    EXPECT_EQ(income->EarningsSecondNums(), 15);
    EXPECT_EQ(store->GetString("MyInfo_AddMoenyNums", ""), "15");
}

// The gate looks at the previous row's level, not at the balance: the money here covers the second
// employee from the start, and the refused click must leave all of it untouched.
TEST_F(LevelledShopsTest, TheNextEmployeeIsHiredOnlyOnceThePreviousReachedLevelTen) {
    BootMoney(1000000);
    auto* panel = AddStaff();
    auto* first = Employee(panel, 0);
    auto* second = Employee(panel, 1);
    second->OnClickBuyOrUpgrade();
    EXPECT_EQ(Toast(), "请将上一位员工升到10级后才可雇佣");
    EXPECT_FALSE(second->IsBuy);
    EXPECT_EQ(Money(), 1000000);

    // This click hires at level 1, and the loop then upgrades to level 9, one short of the gate.
    // The loop ends only because the balance covers each step; a click that cannot pay would leave
    // the level where it is.
    first->OnClickBuyOrUpgrade();  // row 0 has no gate
    while (first->MyItemLevel() < 9) first->OnClickBuyOrUpgrade();
    second->OnClickBuyOrUpgrade();
    EXPECT_FALSE(second->IsBuy);
    first->OnClickBuyOrUpgrade();
    EXPECT_EQ(first->MyItemLevel(), 10);
    EXPECT_EQ(store->GetInt("Recruitment_Level_Achieve10R0", 0), 10);
    second->OnClickBuyOrUpgrade();
    EXPECT_TRUE(second->IsBuy);
}

// The stored level 19 puts the employee one paid upgrade below the milestone. Row 1 carries a
// bonus of 0.15, so a stored tap value of 100 becomes 100 × 1.15 = 115 once level 20 is reached.
TEST_F(LevelledShopsTest, LevelTwentyAddsTheEmploymentBonusOnceAcrossARestart) {
    store->SetInt("MyRecruitment_R1", 1);
    store->SetInt("Recruitment_Level_R1", 19);
    store->SetString("MyInfo_PsClickAddMoeny", "100");
    BootMoney(0);
    // The upgrade panel has to exist before the staff panel, because AddStaff hands over whatever
    // `upgrade` points to at that moment.
    AddUpgradePanel();
    auto* panel = AddStaff();
    auto* senior = Employee(panel, 1);
    EXPECT_FALSE(store->HasKey("Recruitment_Level_Achieve20R1"));
    EXPECT_FALSE(upgrade->myRecruitmentUpgradeShowItems[1]->IsUnlock);  // locked at 19

    data->Money.SetValue(senior->UpgradeCost);
    senior->OnClickBuyOrUpgrade();
    EXPECT_EQ(senior->MyItemLevel(), 20);
    EXPECT_FLOAT_EQ(upgrade->EmploymentBonus(), 0.15f);
    EXPECT_FLOAT_EQ(store->GetFloat("MyInfo_EmploymentBonusNums", 0), 0.15f);
    EXPECT_EQ(tap->ClickEarningNums(), 115);
    // The overview rows are brought up to date when the panel opens, so it is opened before the
    // row is expected to be unlocked.
    upgrade->OpenOrHideUpgradeInfoPanel(true);
    EXPECT_TRUE(upgrade->myRecruitmentUpgradeShowItems[1]->IsUnlock);

    // The next start sets level 20 again: the milestone has already acted.
    engine::SceneObject::Destroy(&panel->GetSceneObject());
    engine::SceneObject::Destroy(&upgrade->GetSceneObject());
    // The fixture's row factory ignores the parent it is given, so the rows are destroyed one by
    // one as well as the panel. If the restart applied the milestone again, the bonus would read
    // 0.30 instead of 0.15.
    for (const auto& row : panel->Rows)
        if (row) engine::SceneObject::Destroy(&row->GetSceneObject());
    Step();
    AddUpgradePanel();
    AddStaff();
    EXPECT_FLOAT_EQ(upgrade->EmploymentBonus(), 0.15f);
}

// The milestone key is written even when the table grants no bonus, so its presence proves the
// level and not that a bonus was added. The table is swapped before any panel is built, since both
// panels take the pointer then.
TEST_F(LevelledShopsTest, WithoutBonusesAnEmployeeAtTwentyAddsNothing) {
    staffConfig = shops_test::Staff(false);
    store->SetInt("MyRecruitment_R0", 1);
    store->SetInt("Recruitment_Level_R0", 25);
    BootMoney(0);
    AddUpgradePanel();
    AddStaff();
    EXPECT_TRUE(store->HasKey("Recruitment_Level_Achieve20R0"));
    EXPECT_EQ(upgrade->EmploymentBonus(), 0.0f);
}

// Hiring at 100 empties the balance, so the next upgrade cannot be paid and the row turns to its
// video face. A failed video must leave level and income alone, while a rewarded one lifts the
// income from 2 to 2 + 4 = 6.
TEST_F(LevelledShopsTest, AnEmployeeUpgradeShortOfMoneyIsOfferedForAVideo) {
    BootMoney(100);
    auto* row = Employee(AddStaff(), 0);
    row->OnClickBuyOrUpgrade();
    ASSERT_EQ(row->MyItemLevel(), 1);
    Run(1.1);
    EXPECT_TRUE(row->ShowVideo->ActiveSelf());
    EXPECT_FALSE(row->ShowPrice->ActiveSelf());

    ArmVideos(platform::AdScript::Fail(1, "no fill"));
    row->OnClickBuyOrUpgrade();
    Run(0.5);
    EXPECT_EQ(row->MyItemLevel(), 1);
    EXPECT_EQ(income->EarningsSecondNums(), 2);

    ArmVideos(platform::AdScript::Reward());
    const mpz_class before = Money();
    row->OnClickBuyOrUpgrade();
    Run(0.5);
    EXPECT_EQ(row->MyItemLevel(), 2);
    EXPECT_EQ(income->EarningsSecondNums(), 2 + 4);
    EXPECT_GE(Money(), before);  // not charged; at most one second's income came in
    EXPECT_LE(Money(), before + 6);
    EXPECT_EQ(Toast(), "升级成功");
}

TEST_F(LevelledShopsTest, AStoredLevelOutOfRangeIsLoggedAndClamped) {
    store->SetInt("MyEarning_E1", 1);
    store->SetInt("Earning_Level_E1", 2000000000);
    BootMoney(0);
    // The capture starts before the panel is added because the stored level is read while the rows
    // are set up.
    engine::LogCapture log;
    auto* row = Item(AddItems(), 1);
    EXPECT_EQ(row->MyItemLevel(), tarnwick::MaxShopLevel);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Earning_Level_E1"));
}

}  // namespace
