// A facade without a platform implementation never hands out a free reward.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/psdk/PSDK.h"
#include "support/EngineFixture.h"

namespace {

using PSDKWithoutPlatformTest = testing_support::EngineTest;

// The facade is built here with no implementation given to it, so the refusal has to come from the
// facade itself.
TEST_F(PSDKWithoutPlatformTest, RewardedVideoAnswersFalseAndSaysWhy) {
    engine::LogCapture log;
    orvik::PSDK facade;
    int answers = 0;
    // Starts as true so that a callback which never ran, or passed true, fails the false check
    // below.
    bool granted = true;
    std::string message;
    facade.AdShowRewardVideo([&](bool ok, const std::string& text) {
        ++answers;
        granted = ok;
        message = text;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(granted);
    EXPECT_EQ(message, "NO SDK");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "[PSDK]: AdShowRewardVideo: no platform implementation"));
}

}  // namespace
