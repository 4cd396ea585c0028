#pragma once
// The scratch-card shop as the main scene builds it, on a booted MData, with helpers to find the
// open cards, scratch them across their cover and script the videos.
#include <gmpxx.h>

#include <filesystem>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UIGraphics.h"
#include "features/lottery/LotteryCard.h"
#include "features/lottery/LotteryPanel.h"
#include "features/lottery/LotteryShop.h"
#include "game/economy/EconomyFixture.h"
#include "platform/ads/AdPlugin.h"
#include "services/psdk/PSDK.h"

namespace lottery_test {

class LotteryTest : public economy_test::EconomyTest {
protected:
    LotteryTest() {
        engine::Random::InitState(1234);
        BootData();
        shop = features::BuildLotteryShop(RICH_ASSET_DIR);
        Step();
    }

    void SetMoney(const mpz_class& money) {
        data->Money.SetValue(money);
        data->SetAllMoney(0);
    }
    // Sets the balance and opens the shop, so its prices follow the balance.
    void OpenWith(const mpz_class& money) {
        SetMoney(money);
        shop->OpenOrHideMyPanel(true);
    }
    std::vector<features::LotteryCard*> Cards() const {
        std::vector<features::LotteryCard*> out;
        for (const auto& child : shop->ShowParentParent->Children())
            if (!child->IsMarkedForDestroy())
                if (auto* card = child->GetComponent<features::LotteryCard>()) out.push_back(card);
        return out;
    }
    template <typename T>
    T* Buy(int kind) {
        auto* card = dynamic_cast<T*>(shop->Buy(kind));
        Step();  // its first frame: drawn and wired
        return card;
    }
    // Rubs rows across the cover, top down, until the surface reports `fraction` or the card ends.
    static void ScratchTo(features::LotteryCard& card, float fraction) {
        engine::CollectUIGraphics();  // lays the canvases out, as the pointer's raycast does
        for (float y = 862; y >= 350; y -= 8) {
            engine::ScratchSurface* surface = card.cardManager.Get();
            if (!surface || card.Ended() || surface->Progress() >= fraction) return;
            surface->ScratchAlong({70, y}, {650, y});
        }
    }
    void ArmVideos() {
        orvik::PDict conf = orvik::PDict::object();
        conf["Appid"] = "480236915702";
        conf["AdIdReward"] = 999000000;
        conf["AdIdInterstitial"] = 999000000;
        orvik::PSDK::Init(conf);
        Step();
    }
    // Frames until the condition holds; false after 20 s.
    template <typename F>
    bool StepUntil(F&& done) {
        for (int i = 0; i < 1200; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->GetSceneObject().ActiveSelf();
    }
    static std::string ToastText() {
        const engine::Toast* toast = engine::Toast::Current();
        return toast && toast->Showing() ? toast->Text() : "";
    }

    features::LotteryPanel* shop = nullptr;
};

}  // namespace lottery_test
