/*
 * Forwards the secretaries' summed offline bonus unchanged to the offline manager's static setter.
 */
#include "features/secretaries/SecretaryOfflineBonus.h"

#include "game/economy/offline/OfflineManager.h"

namespace features {

void PublishSecretaryOfflineBonus(float total) {
    tarnwick::OfflineManager::SetAllOffLineGain(total);
}

}  // namespace features
