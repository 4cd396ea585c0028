#pragma once
// The money layer a reward feature pays into: MData, the tap income with its boosts, a button
// factory and scripted rewarded videos. The server clock and the zone are the test's.
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/income/CoinsManager.h"
#include "platform/ads/AdPlugin.h"
#include "services/psdk/PSDK.h"

namespace reward_test {

class RewardTest : public economy_test::EconomyTest {
protected:
    static constexpr std::int64_t ChinaOffset = 8 * 3600;

    tarnwick::ClickAddMoneyController* AddTapIncome() {
        auto* coinsObject = engine::SceneObject::Create("Coins");
        coinsObject->SetActive(false);
        auto* coins = coinsObject->AddComponent<tarnwick::CoinsManager>();
        coins->coinPrefab = std::make_shared<tarnwick::ObjectTemplate>(
            tarnwick::ObjectTemplate{"Coin", [] { return engine::SceneObject::Create("Coin"); }});
        coinsObject->SetActive(true);
        tap = AddManager<tarnwick::ClickAddMoneyController>("Tap", [&](tarnwick::ClickAddMoneyController& c) {
            c.m_Data = data;
            c.coinsManager = coins;
        });
        Step();
        return tap;
    }
    void ArmVideos(platform::AdScript script) {
        orvik::PDict conf = orvik::PDict::object();
        conf["Appid"] = "480236915702";
        conf["AdIdReward"] = 999000000;
        conf["AdIdInterstitial"] = 999000000;
        orvik::PSDK::Init(conf);
        Step();
        platform::AdPlugin::ScriptVideo(script);
    }
    static engine::Button* MakeButton(const char* name) {
        return engine::CreateUIObject(name, nullptr)->AddComponent<engine::Button>();
    }

    std::int64_t now = 0;  // the server clock the feature reads
    tarnwick::ClickAddMoneyController* tap = nullptr;
};

}  // namespace reward_test
