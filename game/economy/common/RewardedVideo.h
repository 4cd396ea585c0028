#pragma once
// One rewarded video for a reward: every answer is counted under the reward's event name first,
// and the reward runs only on a watched answer while its owner still lives. A video closed
// early gets no answer and grants nothing; without a platform nothing is shown or granted.
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace tarnwick {

void ShowRewardedVideo(const engine::Object& owner, const std::string& eventName,
                       std::function<void()> granted);

}  // namespace tarnwick
