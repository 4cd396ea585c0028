#pragma once
// The static road to MSound: each call finds the registered manager at once; without one it
// logs and does nothing.
#include "game/app/configs/FeedbackConfigs.h"

namespace tarnwick {

class Sound {
public:
    static void PlaySound(SoundTypes soundType);
    static void PlayMusic(MusicTypes musicType);
    static void PauseMusic();
    static void ResumeMusic();
};

}  // namespace tarnwick
