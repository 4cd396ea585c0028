// Pictures of what the player now sees, headless and (under xvfb-run) in a window, kept under the
// test binary's artifacts/: the offline offer asking before it is thrown away, the ranking that
// could not load its boards (no game service), and a share card over the dimmed main screen.
#include <gtest/gtest.h>

#include <ctime>

#include "e2e/support/GameFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "features/host/ShareManager.h"
#include "features/host/ShowRecPre.h"
#include "features/ranking/RankingManager.h"
#include "game/economy/offline/OfflinePanel.h"

namespace {

// Each test runs once per parameter value: true plays it headless, false in a real window.
class FeatureScreensTest : public e2e::GameFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The mode has to be settled before a test calls Run, since the run and the picture's name
    // both depend on it.
    FeatureScreensTest() { headless = GetParam(); }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running; the headless variant never skips.
        if (!headless && NoDisplay()) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    }
    std::string Shot(const std::string& name) const {
        const auto folder = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts";
        std::filesystem::create_directories(folder);
        // The mode is part of the name, so the two variants of a test don't overwrite each other's
        // picture.
        return (folder / (name + (headless ? "_headless.png" : "_window.png"))).string();
    }
    // Finds an active button by name within one panel, since a name such as "Close" need not be
    // unique on screen. It climbs from each match through its parents until it meets root, and
    // answers null when no match lies below it.
    static engine::Button* Under(const engine::SceneObject& root, const std::string& name) {
        for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>()) {
            if (button->GetSceneObject().Name() != name) continue;
            for (const engine::SceneObject* o = &button->GetSceneObject(); o; o = o->Parent())
                if (o == &root) return button;
        }
        return nullptr;
    }
};

TEST_P(FeatureScreensTest, TheOfflineOfferAsksBeforeItIsThrownAway) {
    SeedPlayedSave([](engine::PrefStore& store) {
        // Dates the last departure one hour (3600 s) back, so the start finds time away to make an
        // offer for.
        store.SetString("DepartureTime", std::to_string(std::time(nullptr) - 3600));
        store.SetString("MyInfo_AddMoenyNums", "50");
    });
    bool asking = false;
    e2e::ScriptedPlayer player({
        [] {
            auto* panel = Find<tarnwick::OfflinePanel>();
            return panel && panel->Offering() && TapIfReachable(Under(panel->GetSceneObject(), "Close"));
        },
        [&] { return asking = Find<tarnwick::OfflinePanel>()->CloseConfirm->ActiveInHierarchy(); },
    });
    const std::string shot = Shot("offline_close_question");
    ASSERT_EQ(Run(6, std::ref(player), {}, shot), 0);
    EXPECT_TRUE(asking);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_P(FeatureScreensTest, TheRankingSaysItsBoardsCouldNotBeLoaded) {
    SeedPlayedSave();
    std::string national;
    e2e::ScriptedPlayer player({
        [] {
            auto* ranking = Find<features::RankingManager>();
            // Without a game service both boards fail at once, 5 s and 10 s in.
            return ranking &&
                   ranking->AreaRankState_Text->Text() == features::RankingManager::BoardFailedText &&
                   OpenEntry("RankingEntry");
        },
        [&] {
            national = Find<features::RankingManager>()->AllRankState_Text->Text();
            return true;
        },
    });
    const std::string shot = Shot("ranking_not_loaded");
    // The run has to outlast the later failure at 10 s; 14 s leaves about 4 s to open the panel
    // and read it.
    ASSERT_EQ(Run(14, std::ref(player), {}, shot), 0);
    EXPECT_EQ(national, features::RankingManager::BoardFailedText);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_P(FeatureScreensTest, AShareCardAsksOverTheDimmedScreen) {
    SeedPlayedSave();
    e2e::ScriptedPlayer player({
        [] {
            // The recorder's start is replaced before the entry is tapped, with one that reports
            // success at once. The same entry is tapped again only when RecTime reaches 6.
            auto* share = Find<features::ShareManager>();
            if (!share) return false;
            share->HostStartRec = [](features::ShareManager::StartAnswer answer) { answer(true, ""); };
            return OpenEntry("RecordEntry");
        },
        [] { return Find<features::ShareManager>()->RecTime() >= 6 && OpenEntry("RecordEntry"); },
        [] { return Find<features::ShowRecPre>() != nullptr; },
    });
    const std::string shot = Shot("share_prompt");
    // std::ref matters here: a copied player would advance its own step counter, and Finished()
    // below would stay false.
    ASSERT_EQ(Run(12, std::ref(player), {}, shot), 0);
    // The last step passes only once a ShowRecPre is active, so this is the check that the card
    // appeared.
    EXPECT_TRUE(player.Finished());
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// Gives names such as Screens/FeatureScreensTest.AShareCardAsksOverTheDimmedScreen/Headless, which
// a test filter can pick by mode.
INSTANTIATE_TEST_SUITE_P(Screens, FeatureScreensTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

}  // namespace
