#pragma once
// The money layer's data and per-second income on a manual clock, the ad plugin scripted, and
// reads of the store and of the toast the features show.
#include <string>

#include "engine/ui/Toast.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/income/AddMoneyController.h"
#include "platform/ads/AdPlugin.h"
#include "services/psdk/PSDK.h"

namespace features_test {

class FeatureTest : public economy_test::EconomyTest {
protected:
    void BootMoneyLayer(const mpz_class& money, int areas) {
        ASSERT_NE(BootData(), nullptr);
        data->Money.SetValue(money);
        data->AreasOpened.SetValue(areas);
        income = AddManager<tarnwick::AddMoneyController>(
            "PerSecond", [&](tarnwick::AddMoneyController& c) { c.m_Data = data; });
        Step();
    }
    void ArmVideos() {
        orvik::PDict conf = orvik::PDict::object();
        conf["Appid"] = "480236915702";
        conf["AdIdReward"] = 999000000;
        conf["AdIdInterstitial"] = 999000000;
        orvik::PSDK::Init(conf);
        Step();
    }
    // The next video ends this way; its answer arrives a few frames later.
    static void NextVideo(platform::AdScript script) { platform::AdPlugin::ScriptVideo(script); }
    static std::string Toasted() {
        engine::Toast* toast = engine::Toast::Current();
        return toast && toast->Showing() ? toast->Text() : "";
    }
    std::string Stored(const std::string& key) const {
        return store->HasKey(key) ? store->GetString(key, "?") : "<absent>";
    }

    tarnwick::AddMoneyController* income = nullptr;
};

}  // namespace features_test
