#pragma once
#include "engine/app/Application.h"

namespace scenes {

// Registers the scenes and loads the first one.
void RegisterScenes(engine::Application& app);

}  // namespace scenes
