// Play time counts on unscaled time, games played follow round starts, and the event builders
// log exactly what they would send.
#include "game/app/analytics/MAnalytics.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/network/MNetwork.h"
#include "game/GameFixture.h"
#include "game/app/analytics/AppMetricaHelper.h"
#include "game/app/events/Events.h"
#include "game/app/managers/MData.h"

namespace {

using engine::LogCapture;
using tarnwick::AppMetricaHelper;
using tarnwick::MAnalytics;

class MAnalyticsTest : public game_test::GameTest {
protected:
    // Gives null if the manager did not register, which is why the tests assert on the result
    // first. The logging flag is set before the manager is enabled.
    MAnalytics* Boot(bool logEnabled) {
        AddConfig();
        AddManager<tarnwick::MData>("MData", [](auto&) {});
        AddManager<MAnalytics>("MAnalytics", [&](MAnalytics& m) { m._logEnabled = logEnabled; });
        Step(3);
        data = Registered<tarnwick::MData>();
        return Registered<MAnalytics>();
    }
    // Keeps the text and drops the level, so a whole capture can be compared with a list of
    // strings.
    std::vector<std::string> Lines(const LogCapture& log) {
        std::vector<std::string> out;
        for (auto& line : log.Lines()) out.push_back(line.text);
        return out;
    }
    tarnwick::MData* data = nullptr;
};

TEST_F(MAnalyticsTest, PlayTimeGrowsByTenEveryTenUnscaledSecondsEvenWhenPaused) {
    ASSERT_NE(Boot(false), nullptr);
    // Stops scaled time altogether; only a count on unscaled time can still grow.
    engine::Time::SetTimeScale(0);
    // 140 steps of 0.25 s make 35 s. The ticks at 10, 20 and 30 s add ten each, and the last 5 s
    // count for nothing until the next tick.
    for (int i = 0; i < 35 * 4; ++i) Step(1, 0.25);
    EXPECT_EQ(data->TotalPlaytime.Value(), 30);
    EXPECT_EQ(store->GetInt("TotalPlaytime", -1), 30);
    // The time scale is a global setting, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(MAnalyticsTest, EachRoundStartCountsOneGame) {
    ASSERT_NE(Boot(false), nullptr);
    tarnwick::Events::RoundStarted().Execute();
    tarnwick::Events::RoundStarted().Execute();
    // A finished round must not count as well, so the total stays at two.
    tarnwick::Events::RoundFinished().Execute(true);
    EXPECT_EQ(data->GamesPlayed.Value(), 2);
    EXPECT_EQ(store->GetInt("GamesPlayed", -1), 2);
}

TEST_F(MAnalyticsTest, BuildersLogWhatTheyWouldSendOnlyWithLoggingOn) {
    MAnalytics* analytics = Boot(true);
    ASSERT_NE(analytics, nullptr);
    // Without the network manager there is no connection to ask for. AdStarted below still works
    // because it takes the connection as an argument.
    EXPECT_THROW(analytics->GetConnection(), std::runtime_error);
    {
        LogCapture log;
        AppMetricaHelper::Track::AdStarted("rewarded", "shop", "start", 1);
        // The whole list is compared, so the order of the lines and the absence of any others are
        // checked too.
        EXPECT_EQ(Lines(log), (std::vector<std::string>{"[AppMetrica]: video_ads_started",
                                                        "\t ad_type = rewarded", "\t placement = shop",
                                                        "\t result = start", "\t connection = 1"}));
    }
    {
        LogCapture log;
        // One call logs two events, level_finish and level_result, and the result name appears
        // twice in the capture.
        AppMetricaHelper::Track::LevelFinish(3, "Endless", 4, 0, 1, false, 2, 95);
        EXPECT_EQ(log.Count("leaveToMenu"), 2);
        EXPECT_TRUE(log.Contains("[AppMetrica]: level_finish"));
        EXPECT_TRUE(log.Contains("[AppMetrica]: level_result"));
        EXPECT_TRUE(log.Contains("\t Endless = leaveToMenu"));
        EXPECT_TRUE(log.Contains("\t time = 95"));
    }
    // A result number outside the known ones throws instead of logging an event without a name.
    EXPECT_THROW(AppMetricaHelper::Track::LevelResult("Endless", 3), std::out_of_range);

    // Added only now, to show that GetConnection looks for the network manager at each call and
    // does not depend on it being there at boot.
    AddManager<quillon::MNetwork>("MNetwork", [](auto&) {});
    Step(2);
    EXPECT_EQ(analytics->GetConnection(), 1);
}

TEST_F(MAnalyticsTest, BuildersStayQuietWithLoggingOff) {
    ASSERT_NE(Boot(false), nullptr);
    LogCapture log;
    AppMetricaHelper::Track::LevelCompleted(2);
    // Checks for the prefix alone, so lines from other managers do not matter.
    EXPECT_FALSE(log.Contains("[AppMetrica]"));
}

}  // namespace
