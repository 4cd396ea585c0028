#pragma once
#include "engine/core/Scene.h"

namespace scenes {

// Build index 0: the title, the progress bar and the loading controller, which decides the home
// province and then hands over to the app loader on the same canvas; that canvas outlives this
// scene and covers the switch until the game scene is ready.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
