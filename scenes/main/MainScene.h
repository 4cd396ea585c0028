#pragma once
#include <filesystem>

#include "engine/core/Scene.h"

namespace scenes {

// Build index 1, "MainScene": the managers with their assets, the operations, the boot and the
// game's screen UI manager.
void BuildMainScene(engine::Scene& scene, const std::filesystem::path& assetDir);

}  // namespace scenes
