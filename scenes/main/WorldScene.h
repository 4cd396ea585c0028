#pragma once
#include <filesystem>

namespace scenes {

// The map of China from assets/map, the world manager, the map and fleet systems, the car
// controller and the main camera, which frames the home province (the map camera that moves it
// comes later).
void BuildWorld(const std::filesystem::path& assetDir);

}  // namespace scenes
