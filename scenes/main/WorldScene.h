#pragma once
#include <filesystem>

namespace scenes {

// The map of China from assets/map, the world manager, the map and fleet systems, the car
// controller, and the main camera with the map camera that moves it.
void BuildWorld(const std::filesystem::path& assetDir);

}  // namespace scenes
