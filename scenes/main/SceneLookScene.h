#pragma once
// The game scene's look that the colour schemes change: the map's ground material, seeded with
// the configured colour of the land not yet opened, and the sea around the map as the fog colour.
#include <filesystem>

namespace tarnwick {
class SceneLook;
}

namespace scenes {

tarnwick::SceneLook* BuildSceneLook(const std::filesystem::path& configDir);

}  // namespace scenes
