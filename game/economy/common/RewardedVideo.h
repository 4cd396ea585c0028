#pragma once
// The one road from a video button to a reward: it opens with its log line, asks the platform for
// a rewarded video, counts every answer under the reward's event name first, and grants only on a
// watched answer while its owner still lives and the reward is still wanted. A video closed early
// gets no answer and grants nothing; without a platform nothing is shown or granted. No other code
// asks the platform for a rewarded video (tests/walls holds it to that).
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace tarnwick {

struct RewardedVideoOptions {
    // Asked on a watched answer, just before the grant: false drops it (for instance a card that
    // closed, or a reward a second video already paid while the first was showing).
    std::function<bool()> stillWanted;
    // The log line that opens the request.
    std::string announce = "看广告操作";
};

void ShowRewardedVideo(const engine::Object& owner, const std::string& eventName,
                       std::function<void()> granted, RewardedVideoOptions options = {});

}  // namespace tarnwick
