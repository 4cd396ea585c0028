// The real game's boost buttons on the main screen, each bought with a rewarded video on the
// game's own overlay: a double closed early starts nothing; watched to its end, taps pay double
// under a countdown that falls and hides when it ends; automatic tapping pays without a touch
// under its own countdown; one more coin per tap raises the connector badge and the "元/次" label.
// The main screen is photographed with both countdowns running, headless and in a window.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/GameFixture.h"
#include "engine/core/Time.h"
#include "game/app/managers/MData.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/moneytext/MyNumericConversion.h"

namespace {

using e2e::RewardedVideoViewer;
using tarnwick::ClickAddMoneyController;

constexpr int kTapValue = 1000000;  // so a tap's pay stands out from the fleet's trips

class BoostButtonsTest : public e2e::GameFixture {
protected:
    static ClickAddMoneyController& Boosts() { return *ClickAddMoneyController::Instance(); }
    static mpz_class Money() { return tarnwick::MData::Resolve()->Money.Value(); }
    static double Now() { return engine::Time::RealtimeSinceStartup(); }
    static bool Visible(const engine::Ref<engine::Label>& label) {
        return label && label->GetSceneObject().ActiveInHierarchy();
    }
    static std::string TextOf(const engine::Ref<engine::Label>& label) { return label ? label->Text() : ""; }
    // A spot on the bare map, clear of the bars, the entries and the boost row.
    static void TapTheMap() { engine::Input::InjectClick({360, 700}); }

    struct Seen {
        bool labelsHiddenAtStart = false;
        std::string connectorAtStart, perTapAtStart;
        bool closedEarlyStartsNothing = false;
        std::string doubleAtStart, doubleLater;
        mpz_class doubledTapPaid;
        std::string autoAtStart;
        mpz_class autoPaid;
        bool bothCountdownsShown = false;
        std::filesystem::path photo;
        std::string connectorAfter, perTapAfter;
        mpz_class tapValueAfter;
        bool countdownsHiddenAtTheEnd = false;
        mpz_class plainTapPaid;
    };

    Seen Play(bool inHeadless, const std::string& tag) {
        headless = inHeadless;
        SeedPlayedSave();
        {
            auto store = Store();
            store->SetString("MyInfo_PsClickAddMoeny", std::to_string(kTapValue));
            store->SetString("MyInfo_ClickAddMoeny", std::to_string(kTapValue));
            store->Save();
        }
        Seen seen;
        double mark = 0;
        mpz_class before;
        viewer = RewardedVideoViewer::CloseAfter(2);
        const std::vector<ScriptStep> script = {
            [&] {
                if (!ClickAddMoneyController::Instance()) return false;  // still loading
                ClickAddMoneyController& tap = Boosts();
                if (!Tap(tap.DoubleGetMoneyBtns.Get())) return false;
                seen.labelsHiddenAtStart = !Visible(tap.DShowTime_T) && !Visible(tap.AShowTime_T);
                seen.connectorAtStart = TextOf(tap.ConnectorNums_T);
                seen.perTapAtStart = TextOf(tap.ClickEarnings_T);
                return true;
            },
            [&] {
                if (viewer.ClosedEarly() != 1 || viewer.OnScreen()) return false;
                seen.closedEarlyStartsNothing = !Boosts().DoubleGetMoney() && !Visible(Boosts().DShowTime_T);
                viewer = RewardedVideoViewer::WatchToTheEnd();
                return Tap(Boosts().DoubleGetMoneyBtns.Get());
            },
            [&] {
                if (!Boosts().DoubleGetMoney()) return false;
                seen.doubleAtStart = Visible(Boosts().DShowTime_T) ? TextOf(Boosts().DShowTime_T) : "";
                mark = Now();
                return true;
            },
            [&] {
                if (viewer.OnScreen() || Now() - mark < 2.5) return false;
                seen.doubleLater = TextOf(Boosts().DShowTime_T);
                before = Money();
                TapTheMap();
                mark = Now();
                return true;
            },
            [&] {
                if (Now() - mark < 1.5) return false;  // the coin has landed
                seen.doubledTapPaid = Money() - before;
                return Tap(Boosts().AutoClickBtns.Get());
            },
            [&] {
                if (!Boosts().AutoClick()) return false;
                seen.autoAtStart = Visible(Boosts().AShowTime_T) ? TextOf(Boosts().AShowTime_T) : "";
                mark = Now();
                return true;
            },
            [&] {
                if (viewer.OnScreen()) return false;
                before = Money();
                mark = Now();
                return true;
            },
            [&] {
                if (Now() - mark < 3) return false;
                seen.autoPaid = Money() - before;
                seen.bothCountdownsShown = Visible(Boosts().DShowTime_T) && Visible(Boosts().AShowTime_T);
                seen.photo = Photograph("main_boosts_" + tag + ".png");
                return Tap(Boosts().AddConnectorNums.Get());
            },
            [&] {
                if (Boosts().ConnectorNums() != 2 || viewer.OnScreen()) return false;
                seen.connectorAfter = TextOf(Boosts().ConnectorNums_T);
                seen.perTapAfter = TextOf(Boosts().ClickEarnings_T);
                seen.tapValueAfter = Boosts().ClickEarningNums();
                return true;
            },
            [&] {
                if (Boosts().DoubleGetMoney() || Boosts().AutoClick()) return false;
                seen.countdownsHiddenAtTheEnd =
                    !Visible(Boosts().DShowTime_T) && !Visible(Boosts().AShowTime_T);
                before = Money();
                TapTheMap();
                mark = Now();
                return true;
            },
            [&] {
                if (Now() - mark < 1.5) return false;
                seen.plainTapPaid = Money() - before;
                return true;
            },
        };
        EXPECT_EQ(RunScript(240, script), script.size()) << "every boost was bought through the overlay";
        return seen;
    }

    void Check(const Seen& seen) {
        const mpz_class fleetMargin = 1000;  // what the one car's trips may pay meanwhile
        EXPECT_TRUE(seen.labelsHiddenAtStart);
        EXPECT_EQ(seen.connectorAtStart, "1");
        EXPECT_EQ(seen.perTapAtStart,
                  tarnwick::MyNumericConversion::ConvertNumberToString(mpz_class(kTapValue)) + "元/次");
        EXPECT_TRUE(seen.closedEarlyStartsNothing) << "a video closed early buys no double";

        EXPECT_EQ(seen.doubleAtStart, "01:00");
        EXPECT_EQ(seen.doubleLater, "00:58") << "the countdown falls once a second";
        EXPECT_GE(seen.doubledTapPaid, 2 * kTapValue);
        EXPECT_LT(seen.doubledTapPaid, 2 * kTapValue + fleetMargin);

        EXPECT_EQ(seen.autoAtStart, "00:30");
        // About three taps a second, each coin paying double while the double runs.
        EXPECT_GE(seen.autoPaid, 6 * 2 * kTapValue);
        EXPECT_LE(seen.autoPaid, 10 * 2 * kTapValue + fleetMargin);
        EXPECT_TRUE(seen.bothCountdownsShown);
        EXPECT_FALSE(seen.photo.empty());

        EXPECT_EQ(seen.connectorAfter, "2");
        EXPECT_EQ(seen.tapValueAfter, 2 * kTapValue);
        EXPECT_EQ(seen.perTapAfter,
                  tarnwick::MyNumericConversion::ConvertNumberToString(mpz_class(2 * kTapValue)) + "元/次");

        EXPECT_TRUE(seen.countdownsHiddenAtTheEnd);
        // Two coins now, each paying the new tap value once.
        EXPECT_GE(seen.plainTapPaid, 2 * 2 * kTapValue);
        EXPECT_LT(seen.plainTapPaid, 2 * 2 * kTapValue + fleetMargin);
    }
};

TEST_F(BoostButtonsTest, EachBoostIsBoughtWithAWatchedVideoAndShowsItsCountdownHeadless) {
    Check(Play(true, "headless"));
}

TEST_F(BoostButtonsTest, EachBoostIsBoughtWithAWatchedVideoAndShowsItsCountdownInAWindow) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    Check(Play(false, "window"));
}

}  // namespace
