// The real game, back after an hour away: the offline offer opens by itself, and its close button
// asks before the earnings are thrown away. Keeping the offer leaves it as it was; giving it up
// closes the panel and pays nothing.
#include <gtest/gtest.h>

#include <ctime>

#include "e2e/support/GameFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/managers/MData.h"
#include "game/economy/offline/OfflinePanel.h"

namespace {

using tarnwick::OfflinePanel;

class OfflineOfferCloseTest : public e2e::GameFixture {
protected:
    static engine::Button* Child(const OfflinePanel& panel, const std::string& name) {
        for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>()) {
            if (button->GetSceneObject().Name() != name) continue;
            for (const engine::SceneObject* o = &button->GetSceneObject(); o; o = o->Parent())
                if (o == &panel.GetSceneObject()) return button;
        }
        return nullptr;
    }
    static bool Shown(const OfflinePanel& panel) { return panel.MyPanelCanvas->Alpha() == 1; }
    static bool Asking(const OfflinePanel& panel) { return panel.CloseConfirm->ActiveInHierarchy(); }
};

TEST_F(OfflineOfferCloseTest, ClosingAnUnclaimedOfferAsksAndOnlyGivingUpThrowsItAway) {
    SeedPlayedSave([](engine::PrefStore& store) {
        store.SetString("DepartureTime", std::to_string(std::time(nullptr) - 3600));
        store.SetString("MyInfo_AddMoenyNums", "50");
    });
    mpz_class offer, balanceAtOffer, balanceAtEnd;
    bool askedFirst = false, keptOpen = false, closedAfterGivingUp = false;
    auto panel = [] { return Find<OfflinePanel>(); };
    e2e::ScriptedPlayer player({
        [&] {
            OfflinePanel* p = panel();
            if (!p || !p->Offering() || !Shown(*p)) return false;
            offer = p->OfflineNums();
            balanceAtOffer = tarnwick::MData::Resolve()->Money.Value();
            return TapIfReachable(Child(*p, "Close"));
        },
        [&] {
            OfflinePanel* p = panel();
            askedFirst = Asking(*p) && Shown(*p) && p->Offering();
            return TapIfReachable(Child(*p, "Keep"));
        },
        [&] {
            OfflinePanel* p = panel();
            keptOpen = !Asking(*p) && Shown(*p) && p->Offering() && p->OfflineNums() == offer;
            return TapIfReachable(Child(*p, "Close"));
        },
        [&] { return TapIfReachable(Child(*panel(), "GiveUp")); },
        [&] {
            OfflinePanel* p = panel();
            closedAfterGivingUp = !Shown(*p) && !Asking(*p) && !p->Offering();
            balanceAtEnd = tarnwick::MData::Resolve()->Money.Value();
            return true;
        },
    });
    ASSERT_EQ(Run(12, std::ref(player)), 0);
    ASSERT_TRUE(player.Finished()) << "stopped before step " << player.Done();
    // An hour at 50 a second, and the seconds the loading scene took.
    EXPECT_GE(offer, 3600 * 50);
    EXPECT_LE(offer, 3610 * 50);
    EXPECT_TRUE(askedFirst);
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(closedAfterGivingUp);
    EXPECT_LT(balanceAtEnd, balanceAtOffer + offer);  // only what the cars earned meanwhile
}

}  // namespace
