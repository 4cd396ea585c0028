#pragma once
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/ecs/SystemClass.h"

namespace scenes {

// Registers the scenes and loads the first one; once it is built, the systems' start-up hook
// adds the automatically registered classes among `systems` to the world.
void RegisterScenes(engine::SceneManager& scenes, std::vector<quillon::SystemClass> systems);
// The same with the program's own system classes.
void RegisterScenes(engine::Application& app);

}  // namespace scenes
