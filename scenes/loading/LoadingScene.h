#pragma once
#include "engine/core/Scene.h"

namespace scenes {

// Build index 0: the title, the loader's "Loading" text, and the start of the platform tools.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
