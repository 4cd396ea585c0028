/*
 * Packs one video request into a callback that holds copies of all it needs, so the platform may
 * answer long after this call has returned.
 */
#include "game/economy/common/RewardedVideo.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "services/psdk/PSDK.h"
#include "services/tools/XTools.h"

namespace tarnwick {

void ShowRewardedVideo(const engine::Object& owner, const std::string& eventName,
                       std::function<void()> granted, RewardedVideoOptions options) {
    if (!options.announce.empty()) engine::Log::Info(options.announce);
    orvik::PSDK* psdk = orvik::PSDK::Instance();
    if (!psdk) {
        engine::Log::Error("没有广告平台，不能看广告: " + eventName);
        return;
    }
    std::weak_ptr<engine::LifeToken> life = owner.LifeHandle();
    psdk->AdShowRewardVideo([life, eventName, granted = std::move(granted),
                             stillWanted = std::move(options.stillWanted)](bool ok, const std::string&) {
        if (orvik::XTools* tools = orvik::XTools::Instance()) tools->OnVideoAdShowed(ok, eventName);
        // An expired pointer and a token no longer marked alive both mean the owner is gone, so
        // both are tested before granted() can touch it.
        const auto token = life.lock();
        if (!ok || !token || !token->alive || !granted) return;
        if (stillWanted && !stillWanted()) return;
        granted();
    });
}

}  // namespace tarnwick
