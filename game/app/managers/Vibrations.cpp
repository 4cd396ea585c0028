/*
 * Looks up the registered MVibrations and calls its private implementation directly, which the
 * friend declaration there allows; the player's switch is still checked inside it.
 */
#include "game/app/managers/Vibrations.h"

#include "engine/core/Log.h"
#include "framework/core/managers/Managers.h"
#include "game/app/managers/MVibrations.h"

namespace tarnwick {

void Vibrations::PlayVibration(VibrationsTypes vibrationType) {
    MVibrations* manager = quillon::Managers::Resolve<MVibrations>();
    if (!manager) {
        engine::Log::Error("[MVibration]: Action failed. Vibration Manager is not initialized yet.");
        return;
    }
    manager->PlayVibrationImplementation(vibrationType);
}

}  // namespace tarnwick
