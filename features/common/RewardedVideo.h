#pragma once
// Asks the platform for a rewarded video and counts its answer under the reward's event name;
// `granted` runs on a true answer only, and only while `owner` still lives.
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace features {

void ShowRewardedVideo(const engine::Object& owner, const std::string& eventName,
                       std::function<void()> granted);

}  // namespace features
