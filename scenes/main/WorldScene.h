#pragma once
#include <filesystem>

namespace tarnwick {
class SceneLook;
}

namespace scenes {

// The map of China from assets/map, the world manager, the map and fleet systems, the car
// controller, and the main camera with the map camera that moves it. The land not yet opened and
// the camera's background follow `look` when it is given.
void BuildWorld(const std::filesystem::path& assetDir, tarnwick::SceneLook* look);

}  // namespace scenes
