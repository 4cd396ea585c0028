/*
 * Reads the stored home province and turns an index outside the table into the default.
 */
#include "game/world/camera/HomeProvince.h"

#include <string>

#include "engine/core/Log.h"
#include "game/app/data/SaveKeys.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

int HomeProvince::Stored() {
    const int stored = orvik::Prefstore::GetInt(SaveKeys::MyAreaCode, Default);
    const int home = Clamp(stored);
    // An absent key yields Default, which Clamp leaves alone, so the warning is for a stored value
    // such as 35.
    if (home != stored)
        engine::Log::Warning("The stored home province " + std::to_string(stored) +
                             " is not a province of the table; province " + std::to_string(Default) +
                             " is used");
    return home;
}

}  // namespace tarnwick
