#pragma once
// The static road to MVibrations: finds the registered manager at once; without one it logs and
// does nothing.
#include "game/app/configs/FeedbackConfigs.h"

namespace tarnwick {

class Vibrations {
public:
    static void PlayVibration(VibrationsTypes vibrationType);
};

}  // namespace tarnwick
