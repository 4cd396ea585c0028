#pragma once
// Particle effects of a kit object and all its children, active or not.
#include "engine/core/SceneObject.h"

namespace tarnwick {

class KitEffects {
public:
    static void PlayWithChildren(engine::SceneObject* root);
    // Stops emitting; `clear` also removes the living particles, else they finish their lives.
    static void StopWithChildren(engine::SceneObject* root, bool clear);
};

}  // namespace tarnwick
