// The real game, headless on its fixed time step: a save away for 10 hours is offered the offline
// income on start and paid after the desktop video (once or doubled; closed early, nothing); a
// corporate asset bought, grown for 3 s and sold credits the balance and the lifetime total; and
// a screenshot of every shop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>

#include "e2e/support/GameFixture.h"
#include "e2e/support/LabelFit.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/managers/MData.h"
#include "game/economy/offline/OfflinePanel.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/shops/EarningsSecondPanel.h"
#include "game/economy/shops/RecruitmentPanel.h"
#include "game/economy/shops/TasksPanel.h"
#include "game/economy/shops/UpgradeInfoPanel.h"
#include "scenes/Scenes.h"

namespace {

constexpr double kStep = 0.05;

class ShopsGameTest : public e2e::GameFixture {
protected:
    // Pictures for a person to look at may come from a window (under a virtual display).
    ShopsGameTest() { headless = !std::getenv("RICH_SHOP_WINDOW"); }

    // Runs the game for `seconds`; `each` sees the time since the main scene's first frame.
    int Run(double seconds, const std::function<void(double)>& each, const std::string& screenshot = "") {
        e2e::RunOptions options;
        options.screenshot = screenshot;
        options.phase = engine::Phase::Input;
        options.mainSceneOnly = false;
        double since = -1;
        return GameFixture::Run(
            seconds,
            [&](engine::Engine&) {
                if (since < 0 && !Find<tarnwick::OfflinePanel>()) return;
                since = since < 0 ? 0 : since + TimeStep;
                each(since);
            },
            options);
    }
    static bool Shown(const engine::Ref<engine::CanvasGroup>& group) {
        return group && group->Alpha() == 1.0f;
    }

    // A save seen 10 hours ago, in the old 32-bit form, earning 50 a second.
    void PrepareAbsence() {
        auto store = Store();
        store->SetInt("DepartureTime", static_cast<std::int32_t>(std::time(nullptr) - 36000));
        store->SetString("MyInfo_AddMoenyNums", "50");
        store->Save();
    }

    struct Claim {
        mpz_class offered, before, after;
        bool stillShown = false;
        int videos = 0;
    };
    // Presses the once or double button as soon as the offer shows; the player in front of the
    // game's video overlay watches the video to its end, or closes it `closeAt` seconds after it
    // appeared.
    Claim ClaimOffline(bool doubled, double closeAt = -1) {
        Claim claim;
        bool pressed = false;
        viewer = closeAt >= 0 ? e2e::RewardedVideoViewer::CloseAfter(closeAt)
                              : e2e::RewardedVideoViewer::WatchToTheEnd();
        Run(40, [&](double) {
            auto* panel = Find<tarnwick::OfflinePanel>();
            if (!pressed && Shown(panel->MyPanelCanvas)) {
                pressed = true;
                claim.offered = panel->OfflineNums();
                claim.before = MData()->Money.Value();
                (doubled ? panel->DoublereceiveBtns : panel->receiveBtns)->Press();
            }
            claim.after = MData()->Money.Value();
            claim.stillShown = Shown(panel->MyPanelCanvas);
        });
        claim.videos = viewer.Seen();
        return claim;
    }
    static tarnwick::MData* MData() { return Find<tarnwick::MData>(); }
};

TEST_F(ShopsGameTest, TenHoursAwayOfferTheCappedIncomePaidOnceAfterTheWholeVideo) {
    PrepareAbsence();
    Claim claim = ClaimOffline(false);
    EXPECT_EQ(claim.videos, 1);
    EXPECT_EQ(claim.offered, 7200 * 50);
    EXPECT_FALSE(claim.stillShown);
    // The offer, plus what the game earned in the seconds the video played.
    EXPECT_GE(claim.after - claim.before, 360000);
    EXPECT_LT(claim.after - claim.before, 360000 + 5000);
    // Offered at start, so the departure time was refreshed, now as 64-bit text.
    EXPECT_GT(std::stoll(Store()->GetString("DepartureTime", "0")), std::time(nullptr) - 100);
}

TEST_F(ShopsGameTest, TheDoubleButtonPaysTwiceTheOffer) {
    PrepareAbsence();
    Claim claim = ClaimOffline(true);
    EXPECT_EQ(claim.offered, 360000);
    EXPECT_FALSE(claim.stillShown);
    EXPECT_GE(claim.after - claim.before, 720000);
    EXPECT_LT(claim.after - claim.before, 720000 + 5000);
}

TEST_F(ShopsGameTest, AVideoClosedEarlyPaysNothingAndKeepsTheOffer) {
    PrepareAbsence();
    Claim claim = ClaimOffline(false, 3);
    EXPECT_EQ(claim.videos, 1);
    EXPECT_EQ(claim.offered, 360000);
    EXPECT_TRUE(claim.stillShown);
    EXPECT_LT(claim.after - claim.before, 5000);  // only the game's own income
}

TEST_F(ShopsGameTest, AnAssetBoughtGrownForThreeSecondsAndSoldCreditsBothTotals) {
    {
        auto store = Store();
        store->SetString("Money", "100000");
        store->Save();
    }
    tarnwick::SingleItem* row = nullptr;
    mpz_class value, moneyGain, lifetimeGain;
    double boughtAt = -1;
    bool sold = false;
    Run(12, [&](double t) {
        auto* panel = Find<tarnwick::TasksPanel>();
        if (!row && t > 2 && !panel->AllSingleItems.empty()) {
            row = panel->AllSingleItems[0].Get();
            row->OnClickBuyOrSellBnts();
            boughtAt = t;
        }
        if (row && !sold && t - boughtAt >= 3 + kStep / 2) {
            sold = true;
            value = row->SellItemMoey();
            const mpz_class money = MData()->Money.Value(), lifetime = MData()->AllMoney();
            row->OnClickBuyOrSellBnts();
            moneyGain = MData()->Money.Value() - money;
            lifetimeGain = MData()->AllMoney() - lifetime;
        }
    });
    ASSERT_TRUE(sold);
    EXPECT_EQ(value, 5000 + 3 * 2);  // the first asset's price and growth per second
    EXPECT_EQ(moneyGain, value);
    EXPECT_EQ(lifetimeGain, value);
    EXPECT_FALSE(Store()->HasKey("MyTask_CA0"));
}

// One headless screenshot per panel, opened over the map with a little money to show prices.
TEST_F(ShopsGameTest, EveryPanelDrawsOverTheMap) {
    struct Shot {
        const char* file;
        std::function<void()> open;
    };
    const Shot shots[] = {
        {"shops_upgrade.png", [] { Find<tarnwick::UpgradeInfoPanel>()->OpenOrHideUpgradeInfoPanel(true); }},
        {"shops_income.png", [] { Find<tarnwick::EarningsSecondPanel>()->OpenOrHideMyPanel(true); }},
        {"shops_staff.png", [] { Find<tarnwick::RecruitmentPanel>()->OpenOrHideMyPanel(true); }},
        {"shops_assets.png", [] { Find<tarnwick::TasksPanel>()->OpenOrHideMyPanel(true); }},
        {"shops_gift.png", [] { Find<tarnwick::RewardPanel>()->OpenOrHideMyPanel(true); }},
        {"shops_offline.png",
         [] {
             auto* panel = Find<tarnwick::OfflinePanel>();
             panel->SetOfflineNums(360000);
             panel->OpenOrHideMyPanel(true);
         }},
    };
    const char* keep = std::getenv("RICH_SHOP_SHOTS");  // a folder to keep the pictures in
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        {
            auto store = Store();
            store->SetString("Money", "20000");
            store->SetInt("MyChatGuide", 1);  // a returning player: past the first-run chat
            store->SetInt("MyTask_CA0", 1);
            store->SetInt("MyEarning_EI0", 1);
            store->SetInt("Earning_Level_EI0", 3);
            store->Save();
        }
        const std::filesystem::path file = keep ? std::filesystem::path(keep) / shot.file : dir / shot.file;
        bool opened = false;
        std::string overflowing = "(not measured)";
        ASSERT_EQ(Run(
                      4,
                      [&](double t) {
                          if (!opened && t > 1.5) {
                              opened = true;
                              shot.open();
                          }
                          // Every label of the open panel, and of the screen under it, fits.
                          if (opened && t > 1.9 && overflowing == "(not measured)")
                              overflowing = testing_support::Describe(testing_support::OverflowingLabels());
                      },
                      file.string()),
                  0);
        EXPECT_TRUE(opened);
        EXPECT_EQ(overflowing, "");
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

}  // namespace
