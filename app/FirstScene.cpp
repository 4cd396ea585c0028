/*
 * Registers a scene named "Loading" whose builder only logs a line, then loads it by that name.
 */
#include "app/FirstScene.h"

#include "engine/core/Log.h"

namespace richmerge {

void RegisterScenes(engine::Application& app) {
    auto& scenes = app.GetEngine().Scenes();
    scenes.Register("Loading", [](engine::Scene&) { engine::Log::Info("Loading scene started"); });
    scenes.LoadScene("Loading");
}

}  // namespace richmerge
