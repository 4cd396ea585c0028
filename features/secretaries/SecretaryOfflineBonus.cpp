#include "features/secretaries/SecretaryOfflineBonus.h"

#include "game/economy/Common.h"
#include "services/storage/Prefstore.h"

namespace features {

void PublishSecretaryOfflineBonus(float total) {
    orvik::Prefstore::SetFloat(tarnwick::Common::Off_LineGain, total);
}

float PublishedSecretaryOfflineBonus() {
    return orvik::Prefstore::GetFloat(tarnwick::Common::Off_LineGain, 0);
}

}  // namespace features
