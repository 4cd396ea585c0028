// Corporate assets: growth and sale, the save every 60 s and a restart before it, buy-all past an
// unaffordable row, the free grant of an owned asset, damaged stored values, and the corporate
// bonus back to exactly 0 after any sequence of purchases and sales.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.h"
#include "game/economy/shops/ShopsFixture.h"

namespace {

class CorporateAssetsTest : public shops_test::ShopsTest {
protected:
    tarnwick::SingleItem* Row(tarnwick::TasksPanel* p, int i) { return p->AllSingleItems[i].Get(); }
    void Restart(tarnwick::TasksPanel*& panel) {
        for (const auto& row : panel->AllSingleItems)
            if (row) engine::SceneObject::Destroy(&row->GetSceneObject());
        engine::SceneObject::Destroy(&panel->GetSceneObject());
        Step();
        panel = AddAssets();
    }
};

TEST_F(CorporateAssetsTest, AnAssetGrowsEverySecondAndItsSaleCreditsBalanceAndLifetime) {
    BootMoney(5000);
    auto* panel = AddAssets();
    auto* row = Row(panel, 0);
    row->OnClickBuyOrSellBnts();
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(row->TimersRunning());
    Run(3.01);
    EXPECT_EQ(row->SellItemMoey(), 5000 + 3 * 2);
    panel->UpdateShowInfo();
    EXPECT_EQ(panel->AllIncome, 6);

    const mpz_class lifetime = data->AllMoney();
    row->OnClickBuyOrSellBnts();
    EXPECT_EQ(Money(), 5006);
    EXPECT_EQ(data->AllMoney() - lifetime, 5006);
    EXPECT_FALSE(row->TimersRunning());
    EXPECT_FALSE(store->HasKey("MyTask_T0"));

    // Bought again at once: from the price, one growth per second.
    row->OnClickBuyOrSellBnts();
    Run(1.01);
    EXPECT_EQ(row->SellItemMoey(), 5002);
}

TEST_F(CorporateAssetsTest, TheValueIsStoredEveryMinuteAndARestartBeforeItGivesThePriceBack) {
    BootMoney(100000);
    auto* panel = AddAssets();
    Row(panel, 1)->OnClickBuyOrSellBnts();
    Run(30);
    EXPECT_FALSE(store->HasKey("Task_Income_T1"));
    Restart(panel);
    EXPECT_TRUE(Row(panel, 1)->IsBuy);
    EXPECT_EQ(Row(panel, 1)->SellItemMoey(), 80000);

    Run(60.01);
    const std::string stored = store->GetString("Task_Income_T1", "");
    ASSERT_FALSE(stored.empty());
    // Written in the frame of the 60th growth, before or after it.
    EXPECT_GE(std::stol(stored), 80000 + 59 * 30);
    EXPECT_LE(std::stol(stored), 80000 + 60 * 30);
    Restart(panel);
    EXPECT_EQ(Row(panel, 1)->SellItemMoey(), mpz_class(stored));
}

TEST_F(CorporateAssetsTest, BuyAllSkipsWhatTheBalanceCannotCoverAndThenSellsEverything) {
    BootMoney(5100);
    auto* panel = AddAssets();
    Run(1.01);
    ASSERT_TRUE(panel->ShowAllBuy);
    panel->OnClickAllBuyOrSellBtns();  // 5000 bought, 80000 and 3000 skipped, 70 bought
    EXPECT_TRUE(Row(panel, 0)->IsBuy);
    EXPECT_FALSE(Row(panel, 1)->IsBuy);
    EXPECT_FALSE(Row(panel, 2)->IsBuy);
    EXPECT_TRUE(Row(panel, 3)->IsBuy);
    EXPECT_EQ(Money(), 30);
    EXPECT_FALSE(panel->ShowAllBuy);

    panel->OnClickAllBuyOrSellBtns();
    EXPECT_EQ(Money(), 5100);
    EXPECT_TRUE(panel->ShowAllBuy);
}

TEST_F(CorporateAssetsTest, ASinglePurchaseTurnsTheAllButtonToSellAll) {
    BootMoney(5000);
    auto* panel = AddAssets();
    engine::SceneObject* buyAll = engine::SceneObject::Create("BuyAllFace");
    engine::SceneObject* sellAll = engine::SceneObject::Create("SellAllFace");
    panel->AllBuyOrSell[0] = buyAll;
    panel->AllBuyOrSell[1] = sellAll;
    Run(1.01);  // past the panel's one look at the rows, so only the purchase can turn it
    ASSERT_TRUE(panel->ShowAllBuy);
    ASSERT_TRUE(buyAll->ActiveSelf());
    ASSERT_FALSE(sellAll->ActiveSelf());

    Row(panel, 0)->OnClickBuyOrSellBnts();
    EXPECT_FALSE(panel->ShowAllBuy);
    EXPECT_FALSE(buyAll->ActiveSelf());
    EXPECT_TRUE(sellAll->ActiveSelf());

    panel->OnClickAllBuyOrSellBtns();  // so the all-button now sells what was bought
    EXPECT_FALSE(Row(panel, 0)->IsBuy);
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(buyAll->ActiveSelf());
    EXPECT_FALSE(sellAll->ActiveSelf());
}

TEST_F(CorporateAssetsTest, AGrantOfAnOwnedAssetLeavesItOwnedOnceWithItsGrownValue) {
    BootMoney(5000);
    AddUpgradePanel();
    auto* panel = AddAssets();
    panel->SignGetIt(0);  // free
    EXPECT_EQ(Money(), 5000);
    panel->UpdateShowInfo();
    EXPECT_EQ(panel->AllBuyCost, 5000);  // counted as cost although nothing was paid
    Run(2.01);
    panel->SignGetIt(0);
    EXPECT_EQ(Row(panel, 0)->SellItemMoey(), 5004);
    EXPECT_FLOAT_EQ(upgrade->CorporateBonus(), 0.1f);
    Run(1.01);
    EXPECT_EQ(Row(panel, 0)->SellItemMoey(), 5006);  // still one growth per second
    panel->SignGetIt(9);                             // no such row: nothing
}

TEST_F(CorporateAssetsTest, ADamagedStoredValueIsLoggedAndThePriceUsed) {
    store->SetInt("MyTask_T2", 1);
    store->SetString("Task_Income_T2", "12abc");
    store->SetString("Task_Income_T3", "99");  // not owned: removed at start
    BootMoney(0);
    engine::LogCapture log;
    auto* panel = AddAssets();
    EXPECT_EQ(Row(panel, 2)->SellItemMoey(), 3000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "12abc"));
    EXPECT_FALSE(store->HasKey("Task_Income_T3"));
}

TEST_F(CorporateAssetsTest, TheCorporateBonusReturnsToExactlyZeroAfterAnySequence) {
    store->SetString("MyInfo_PsClickAddMoeny", "2");
    BootMoney(0);
    AddUpgradePanel();
    auto* panel = AddAssets();
    std::mt19937 random(20260);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        data->Money.SetValue(1000000);
        for (int step = 0; step < 12; ++step) Row(panel, random() % 4)->OnClickBuyOrSellBnts();
        panel->JudgeMyBtnsState();
        if (panel->ShowAllBuy) panel->OnClickAllBuyOrSellBtns();  // make sure something is owned
        panel->OnClickAllBuyOrSellBtns();                         // then sell everything
        ASSERT_EQ(upgrade->CorporateBonus(), 0.0f);
        ASSERT_EQ(store->GetFloat("MyInfo_CorporateBonusNums", -1), 0.0f);
        tap->SetAllClickEarningNums();
        ASSERT_EQ(tap->ClickEarningNums(), 2);  // a base of 2 pays 2, not 1
    }
}

TEST_F(CorporateAssetsTest, AnAssetWithABonusRaisesTheTapWhileOwned) {
    store->SetString("MyInfo_PsClickAddMoeny", "100");
    BootMoney(3000);
    AddUpgradePanel();
    auto* panel = AddAssets();
    Row(panel, 2)->OnClickBuyOrSellBnts();
    EXPECT_FLOAT_EQ(upgrade->CorporateBonus(), 0.15f);
    EXPECT_EQ(tap->ClickEarningNums(), 115);
    Row(panel, 2)->OnClickBuyOrSellBnts();
    EXPECT_EQ(upgrade->CorporateBonus(), 0.0f);
    EXPECT_EQ(tap->ClickEarningNums(), 100);
    data->Money.SetValue(10);
    Row(panel, 1)->OnClickBuyOrSellBnts();
    EXPECT_EQ(Toast(), "钱不够!!!");
    EXPECT_EQ(Money(), 10);
}

}  // namespace
