#pragma once
// The names of the sound, music and vibration keys as the logs show them.
#include <string>

#include "game/app/configs/FeedbackConfigs.h"

namespace tarnwick {

std::string NameOf(SoundTypes type);
std::string NameOf(MusicTypes type);
std::string NameOf(VibrationsTypes type);

}  // namespace tarnwick
