// The real game on a save whose lucky meter stands at 18 today: two free spins, each skipped,
// end within a second of each other at 19 and 20. Only the spin that reached 20 grants the
// milestone's secretary; the one that reached 19 grants nothing when its second is up.
#include <gtest/gtest.h>

#include <ctime>

#include "e2e/support/GameFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "features/calendar/LocalCalendar.h"
#include "features/secretaries/MySRPanel.h"
#include "features/secretaries/SecretaryCharacter.h"
#include "features/wheel/TurntablePanel.h"

namespace {

using features::TurntablePanel;

using WheelLuckTest = e2e::GameFixture;

// Counts the characters marked as bought on the active panel. It answers 0 when no such panel is
// active, so a 0 alone does not prove the panel was there.
int OwnedSecretaries() {
    const auto* panel = engine::Engine::Current()->Scenes().FindFirstActiveOfType<features::MySRPanel>();
    int owned = 0;
    if (panel)
        for (const auto& character : panel->AllCharacter)
            if (character && character->IsBuy) ++owned;
    return owned;
}

TEST_F(WheelLuckTest, TwoSpinsEndingWithinASecondPayTheMilestoneOnlyForTheSpinThatReachedIt) {
    const int today = features::ToLocalDate(std::time(nullptr), features::LocalZone::Device()).dayOfYear;
    // The count of 18 is stored together with today's local day number, so the two spins bring it
    // to 19 and then 20.
    SeedPlayedSave([today](engine::PrefStore& store) {
        store.SetInt("TurntableTime", today);
        store.SetInt("TurntableCount", 2);
        store.SetInt("TurntableLuckyCount", 18);
    });
    double reached19At = -1, reached20At = -1;
    int ownedBefore = -1;
    auto wheel = [] { return Find<TurntablePanel>(); };
    e2e::ScriptedPlayer player({
        [&] {
            // Counted again at each try, so the value kept is from the frame in which the entry
            // opened, before the first spin.
            ownedBefore = OwnedSecretaries();
            return OpenEntry("WheelEntry");
        },
        [&] { return wheel()->MyPanelCanvas->Alpha() == 1 && TapIfReachable(wheel()->rotateBtn.Get()); },
        [&] { return wheel()->startRotation && TapIfReachable(wheel()->SkipBtn.Get()); },
        [&] {
            if (wheel()->LuckyCount() != 19) return false;
            reached19At = engine::Time::UnscaledTime();
            return TapIfReachable(wheel()->rotateBtn.Get());
        },
        [&] { return wheel()->startRotation && TapIfReachable(wheel()->SkipBtn.Get()); },
        [&] {
            if (wheel()->LuckyCount() != 20) return false;
            reached20At = engine::Time::UnscaledTime();
            return true;
        },
    });
    int ownedAtEnd = -1;
    // Wraps the player by reference: a std::function made from it directly would hold a copy, and
    // Finished() and Done() below would read an object that never ran. The owned count is
    // overwritten each frame, so the last frame's value stays.
    const Player run = [&](engine::Engine& engine) {
        player(engine);
        ownedAtEnd = OwnedSecretaries();
    };
    // 12 seconds at a step of 0.05 make 240 frames. The script does not end the run, so the frames
    // left after its last step give the delayed grants time to happen.
    ASSERT_EQ(Run(12, run), 0);
    ASSERT_TRUE(player.Finished()) << "stopped before step " << player.Done();
    ASSERT_LT(reached20At - reached19At, 1.0) << "the two ends must share the second after the first";
    EXPECT_EQ(ownedBefore, 0);
    EXPECT_EQ(ownedAtEnd, 1);
    EXPECT_EQ(Store()->GetInt("TurntableLuckyCount", 0), 20);
}

}  // namespace
