/*
 * Forwards the total through a static call, so callers need no manager instance.
 */
#include "features/secretaries/SecretaryOfflineBonus.h"

#include "game/offline/OfflineManager.h"

namespace features {

void PublishSecretaryOfflineBonus(float total) {
    tarnwick::OfflineManager::SetAllOffLineGain(total);
}

}  // namespace features
