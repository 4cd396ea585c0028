#pragma once
// Finish zones: the first solid player collider entering one wins the round and plays the money
// fountains for their duration. A zone reacts once per stay in the system.
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/level/LevelComponents.h"

namespace tarnwick {

class ESFinishZone : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESFinishZone, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CFinishZone>(); }

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

// Holds the level's data; nothing reads it yet.
class ESLevelBehaviour : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESLevelBehaviour, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CLevelData>(); }

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
