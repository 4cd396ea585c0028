/*
 * Plays or stops every particle system found at or below a root object; a null root does nothing.
 */
#include "game/kit/KitEffects.h"

#include <vector>

#include "engine/render/ParticleSystem.h"

namespace tarnwick {

void KitEffects::PlayWithChildren(engine::SceneObject* root) {
    if (!root) return;
    std::vector<engine::ParticleSystem*> systems;
    root->GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* s : systems) s->Play();
}

void KitEffects::StopWithChildren(engine::SceneObject* root, bool clear) {
    if (!root) return;
    std::vector<engine::ParticleSystem*> systems;
    root->GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* s : systems) {
        s->Stop();
        // Cleared after Stop, so the system emits nothing new once its living particles are gone.
        if (clear) s->Clear();
    }
}

}  // namespace tarnwick
