/*
 * Checks how the service addresses are put together and what an unlocked map reports to analytics.
 * The addresses are built from a host that the test writes to the engine settings, which the
 * fixture clears afterwards so that the next test starts without it. The report is checked through
 * the log lines the analytics layer writes, both for their content and for their order.
 */
#include "game/economy/common/Common.h"

#include <gtest/gtest.h>

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "services/analytics/XAnalytics.h"
#include "services/core/ServiceSettings.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogCapture;
using tarnwick::Common;

class CommonTest : public testing_support::EngineTest {
protected:
    ~CommonTest() override { engine::Settings::Clear(); }
};

TEST_F(CommonTest, EndpointsAreTheServiceHostFollowedByFixedPaths) {
    engine::Settings::Set(orvik::ServiceSettings::KeyGameServiceUrl, "https://game.example");
    EXPECT_EQ(Common::URL_GetUserInfo(), "https://game.example/rank/getlocation");
    EXPECT_EQ(Common::URL_SetRank(), "https://game.example/rank/setrank");
    EXPECT_EQ(Common::URL_GetRank(), "https://game.example/rank/getrank");
    EXPECT_EQ(Common::URL_GetUserRank(), "https://game.example/rank/getuserrank");
    EXPECT_EQ(Common::URL_GetDyCheck(), "https://game.example/common/ggc");
}

TEST_F(CommonTest, UnlockMapSendsOneEventThenSetsTheUserProperty) {
    orvik::XAnalytics::Instance()->Init("app", "1.0", orvik::XAnalyticsType::TA);
    // The capture starts after Init, so only lines from the unlock onwards are searched.
    LogCapture log;
    Common::OnUnlockMap(3);
    Step(2);
    EXPECT_EQ(log.Count(R"([AnalyticsSdk] track UnlockMap {"MapCount":3,)"), 1);
    EXPECT_TRUE(log.Contains(R"([AnalyticsSdk] user_set {"unlock_map":3})"));
    // Both start at 0, so if neither line is found the strict comparison fails.
    std::size_t track = 0, userSet = 0;
    for (std::size_t i = 0; i < log.Lines().size(); ++i) {
        if (log.Lines()[i].text.find("track UnlockMap") != std::string::npos) track = i;
        if (log.Lines()[i].text.find("user_set {\"unlock_map\"") != std::string::npos) userSet = i;
    }
    EXPECT_LT(track, userSet);
}

}  // namespace
