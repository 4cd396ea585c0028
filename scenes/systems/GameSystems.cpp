#include "scenes/systems/GameSystems.h"

namespace scenes {

std::vector<quillon::SystemClass> GameSystemClasses() {
    // The game layer has no systems yet.
    return {};
}

}  // namespace scenes
