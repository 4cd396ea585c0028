// The real game and its screen recording. On the desktop the host refuses to record, so no share
// card ever announces a finished recording, also not the automatic one past two minutes. Where the
// host records, the card after a recording waits for an open panel to close and then asks over a
// dimmed screen, which keeps taps off the main screen until it is answered.
#include <gtest/gtest.h>

#include "e2e/support/GameFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "features/host/ShareManager.h"
#include "features/host/ShowRecPre.h"
#include "features/wheel/TurntablePanel.h"
#include "game/ui/panels/OpenPanels.h"

namespace {

using features::ShareManager;
using features::ShowRecPre;

using RecordingPromptTest = e2e::GameFixture;

TEST_F(RecordingPromptTest, TheDesktopHostRefusesToRecordSoNoShareCardEverComes) {
    SeedPlayedSave();  // past the guides: the automatic recording is due two minutes in
    bool everRecorded = false, everPrompted = false, pressed = false;
    const Player player = [&](engine::Engine&) {
        auto* share = Find<ShareManager>();
        if (!share) return;
        if (!pressed) pressed = OpenEntry("RecordEntry");
        everRecorded = everRecorded || share->Recing;
        everPrompted = everPrompted || Find<ShowRecPre>() != nullptr;
    };
    ASSERT_EQ(Run(200, player), 0);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(everRecorded);
    EXPECT_FALSE(everPrompted);
}

TEST_F(RecordingPromptTest, WhereTheHostRecordsTheCardWaitsForTheOpenPanelAndDimsTheScreen) {
    SeedPlayedSave();
    auto wheel = [] { return Find<features::TurntablePanel>(); };
    auto wheelClose = [&]() -> engine::Button* {
        for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>()) {
            if (button->GetSceneObject().Name() != "Close") continue;
            for (const engine::SceneObject* o = &button->GetSceneObject(); o; o = o->Parent())
                if (o == &wheel()->MyPanelCanvas->GetSceneObject()) return button;
        }
        return nullptr;
    };
    bool promptOverPanel = true, openBeforePrompt = false, dimmed = false, entriesCovered = false;
    int closedFrames = 0;
    e2e::ScriptedPlayer player({
        [&] {
            ShareManager* share = Find<ShareManager>();
            if (!share) return false;
            share->HostStartRec = [](ShareManager::StartAnswer answer) { answer(true, ""); };
            return OpenEntry("RecordEntry");
        },
        [&] { return Find<ShareManager>()->Recing && OpenEntry("WheelEntry"); },
        [&] {
            // The recording stops itself past a minute, with the wheel still open.
            if (Find<ShareManager>()->Recing) return false;
            openBeforePrompt = tarnwick::AnyPanelOpen();
            return ++closedFrames > 60;  // three seconds with the panel open
        },
        [&] { return TapIfReachable(wheelClose()); },
        [&] {
            auto* prompt = Find<ShowRecPre>();
            if (!prompt) return false;
            dimmed = tarnwick::AnyPanelOpen();
            entriesCovered = !Reachable(FindButton("UpgradeEntry")) && Reachable(prompt->DontShareBtns.Get());
            return true;
        },
    });
    const Player run = [&](engine::Engine& engine) {
        player(engine);
        // Until the wheel's close is tapped no card may show.
        if (player.Done() < 4 && Find<ShowRecPre>()) promptOverPanel = false;
    };
    ASSERT_EQ(Run(75, run), 0);
    ASSERT_TRUE(player.Finished()) << "stopped before step " << player.Done();
    EXPECT_TRUE(openBeforePrompt);
    EXPECT_TRUE(promptOverPanel) << "a card showed over the open wheel";
    EXPECT_TRUE(dimmed);
    EXPECT_TRUE(entriesCovered);
}

}  // namespace
