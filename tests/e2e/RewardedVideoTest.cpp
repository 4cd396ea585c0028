// The real game draws every rewarded video on the overlay it installs at start. The ad gift,
// opened from its entry, plays its video over the panel and everything else on screen; closed
// early it pays nothing and the offer stays, watched to its end it pays the gift once. The video
// is photographed over the panel, headless and in a window.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/GameFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/managers/MData.h"
#include "game/economy/offline/RewardPanel.h"

namespace {

using e2e::RewardedVideoViewer;

class RewardedVideoTest : public e2e::GameFixture {
protected:
    static bool Shown(const tarnwick::RewardPanel& panel) {
        return panel.MyPanelCanvas && panel.MyPanelCanvas->Alpha() == 1.0f;
    }
    static mpz_class Money() { return tarnwick::MData::Resolve()->Money.Value(); }

    void PlayTheGift(bool inHeadless, const std::string& tag) {
        headless = inHeadless;
        SeedPlayedSave();
        tarnwick::RewardPanel* panel = nullptr;
        mpz_class offered, before, afterClosing, afterWatching;
        bool coveredPanel = false, coveredScreen = false, shownAfterClosing = false,
             shownAfterWatching = true;
        std::filesystem::path photo;
        viewer = RewardedVideoViewer::CloseAfter(3);
        const std::vector<ScriptStep> script = {
            [&] { return Tap(FindButton("GiftEntry")); },
            [&] {
                panel = Find<tarnwick::RewardPanel>();
                if (!panel || !Shown(*panel)) return false;
                offered = panel->myRewardNum;
                before = Money();
                return Tap(panel->MyReceiveBtns.Get());
            },
            [&] {
                if (!viewer.OnScreen()) return false;
                coveredPanel = e2e::VideoCovers(e2e::ScreenCentreOf(*panel->MyReceiveBtns));
                coveredScreen = e2e::VideoCovers({360, 1200}) && e2e::VideoCovers({40, 60});
                return true;
            },
            [&] {
                // A moment into the video, for a person to look at.
                if (e2e::GameAdOverlay()->CountdownLabel()->Text() != "剩余 14 秒") return false;
                photo = Photograph("video_over_gift_" + tag + ".png");
                return true;
            },
            [&] {
                if (viewer.OnScreen() || viewer.ClosedEarly() != 1) return false;
                afterClosing = Money();
                shownAfterClosing = Shown(*panel);
                viewer = RewardedVideoViewer::WatchToTheEnd();
                return Tap(panel->MyReceiveBtns.Get());
            },
            [&] {
                if (viewer.Watched() != 1 || viewer.OnScreen()) return false;
                afterWatching = Money();
                shownAfterWatching = Shown(*panel);
                return true;
            },
        };
        ASSERT_EQ(RunScript(90, script), script.size()) << "the game's overlay showed both videos";
        EXPECT_TRUE(coveredPanel) << "the video is drawn over the panel and takes its taps";
        EXPECT_TRUE(coveredScreen) << "and over the bars at both ends of the screen";
        EXPECT_FALSE(photo.empty());
        // Only the fleet's few trips were paid meanwhile; the gift is at least 10000.
        EXPECT_GE(offered, 10000);
        EXPECT_LT(afterClosing - before, 1000) << "a video closed early pays nothing";
        EXPECT_TRUE(shownAfterClosing) << "and the offer stays";
        EXPECT_GE(afterWatching - afterClosing, offered) << "a video watched to its end pays the gift";
        EXPECT_LT(afterWatching - afterClosing, offered + 1000) << "once";
        EXPECT_FALSE(shownAfterWatching);
    }
};

TEST_F(RewardedVideoTest, TheGiftsVideoIsDrawnOverThePanelAndPaysOnlyWhenWatchedToItsEndHeadless) {
    PlayTheGift(true, "headless");
}

TEST_F(RewardedVideoTest, TheGiftsVideoIsDrawnOverThePanelAndPaysOnlyWhenWatchedToItsEndInAWindow) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    PlayTheGift(false, "window");
}

}  // namespace
