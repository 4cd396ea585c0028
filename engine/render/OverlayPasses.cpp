/*
 * Finds the running engine's set of overlay passes and appends passes to it, ignoring null and
 * duplicate ones.
 */
#include "engine/render/OverlayPasses.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

OverlayPasses* OverlayPasses::Current() {
    return Engine::CurrentScoped<OverlayPasses>();
}

void OverlayPasses::Add(Pass pass) {
    if (pass && std::find(_passes.begin(), _passes.end(), pass) == _passes.end()) _passes.push_back(pass);
}

}  // namespace engine
