/*
 * Drives the video ad overlay with injected clicks and hand-stepped frames, checking its
 * countdown, the clicks it keeps from the game and the events it leads to. The fixture puts a game
 * button beneath the overlay's centre, and each listener callback adds a word to notes, so a test
 * can compare the exact order of events. ShowVideoAd starts a video, Step moves time on, and
 * closing the overlay ends it.
 */
#include "platform/ads/AdOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "platform/ads/AdPlugin.h"
#include "platform/ads/AdSession.h"
#include "support/EngineFixture.h"

namespace {

using platform::AdOverlay;
using platform::AdPlugin;

class AdOverlayTest : public testing_support::EngineTest {
protected:
    AdOverlayTest() {
        // A game button right under the overlay's centre.
        engine::SceneObject* canvas = engine::CreateCanvas("Game");
        engine::SceneObject* button = engine::CreateUIObject("Reward", canvas, {0, 0}, {300, 120});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->OnClick().AddListener([this] { ++gameClicks; });
        overlay = AdOverlay::Create();
        AdPlugin::Init("app", {});
        Step();
        platform::VideoAdListener l;
        l.onAdShow = [this] { notes.push_back("shown"); };
        l.onAdClose = [this] { notes.push_back("closed"); };
        l.onVideoComplete = [this] { notes.push_back("completed"); };
        l.onRewardVerify = [this] { notes.push_back("rewarded"); };
        listener = l;
    }
    void Click(engine::Vector2 at) {
        engine::Input::InjectClick(at);
        // The frame after the injection lets the click be handled before the caller checks its
        // effect.
        Step();
    }
    std::string Countdown() const { return overlay->CountdownLabel()->Text(); }

    static constexpr engine::Vector2 Centre{360, 640};
    static constexpr engine::Vector2 CloseSpot{360 + 250, 640 + 520};
    AdOverlay* overlay = nullptr;
    platform::VideoAdListener listener;
    std::vector<std::string> notes;
    int gameClicks = 0;
};

TEST_F(AdOverlayTest, CountsDownInRealTimeAndBlocksTheGameBelow) {
    Click(Centre);
    EXPECT_EQ(gameClicks, 1);  // without a video the game button works

    AdPlugin::ShowVideoAd(1, listener);
    EXPECT_TRUE(overlay->Showing());
    EXPECT_EQ(Countdown(), "剩余 15 秒");
    engine::Time::SetTimeScale(0);  // a paused game does not stop the countdown
    // 20 frames of 0.25 s make 5 s, so 15 falls to 10 although the time scale is 0.
    Step(20, 0.25);
    EXPECT_EQ(Countdown(), "剩余 10 秒");
    Click(Centre);
    EXPECT_EQ(gameClicks, 1);
    engine::Time::SetTimeScale(1);
}

TEST_F(AdOverlayTest, ClosedEarlyItEndsWithOnlyClosed) {
    AdPlugin::ShowVideoAd(1, listener);
    // 12 frames of 0.25 s are 3 s, well short of the 15 s needed for the reward.
    Step(12, 0.25);
    Click(CloseSpot);
    Step(2);
    EXPECT_FALSE(overlay->Showing());
    EXPECT_EQ(notes, (std::vector<std::string>{"shown", "closed"}));
    // Another 25 s go past the video's full length, so a countdown still running would add further
    // notes here.
    Step(100, 0.25);
    EXPECT_EQ(notes.size(), 2u);
    Click(Centre);
    EXPECT_EQ(gameClicks, 1);  // the overlay is gone again
}

TEST_F(AdOverlayTest, WatchedToTheEndItRewardsAndThenCloses) {
    AdPlugin::ShowVideoAd(1, listener);
    // 64 frames of 0.25 s are 16 s, one second past the countdown; the overlay still waits to be
    // closed.
    Step(64, 0.25);
    EXPECT_EQ(Countdown(), "奖励已获得，可以关闭");
    EXPECT_TRUE(overlay->Showing());
    overlay->CloseButton()->Press();
    Step(2);
    EXPECT_FALSE(overlay->Showing());
    EXPECT_EQ(notes, (std::vector<std::string>{"shown", "completed", "rewarded", "closed"}));
}

}  // namespace
