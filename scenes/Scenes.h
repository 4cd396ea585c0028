#pragma once
// The game's scenes in build order: 0 the loading scene, 1 "MainScene".
#include <filesystem>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/ecs/SystemClass.h"

namespace scenes {

constexpr const char* LoadingSceneName = "Loading";
constexpr const char* MainSceneName = "MainScene";

// Registers both scenes (assets from `assetDir`) and loads the first; once it is built, the
// systems' start-up hook adds the automatically registered classes among `systems` to the world.
void RegisterScenes(engine::SceneManager& scenes, const std::filesystem::path& assetDir,
                    std::vector<quillon::SystemClass> systems);
// The same with the program's own system classes.
void RegisterScenes(engine::Application& app, const std::filesystem::path& assetDir);

}  // namespace scenes
