/*
 * Passes a reward request to the ad platform and handles the answer in a callback that may run
 * after the requesting object is gone. Without a platform the request ends in an error log and
 * `granted` never runs.
 */
#include "features/common/RewardedVideo.h"

#include <memory>

#include "engine/core/Log.h"
#include "services/psdk/PSDK.h"
#include "services/tools/XTools.h"

namespace features {

void ShowRewardedVideo(const engine::Object& owner, const std::string& eventName,
                       std::function<void()> granted) {
    orvik::PSDK* psdk = orvik::PSDK::Instance();
    if (!psdk) {
        engine::Log::Error("No ad platform: the video for \"" + eventName + "\" cannot be shown");
        return;
    }
    // A weak handle lets the callback check on the owner without prolonging its life.
    std::weak_ptr<engine::LifeToken> life = owner.LifeHandle();
    std::string name = eventName;
    psdk->AdShowRewardVideo([life, name, granted](bool ok, const std::string&) {
        // Counted before the owner is checked, so the answer is recorded even when nobody is left
        // to reward.
        if (orvik::XTools* tools = orvik::XTools::Instance()) tools->OnVideoAdShowed(ok, name);
        const auto alive = life.lock();
        if (ok && alive && alive->alive && granted) granted();
    });
}

}  // namespace features
