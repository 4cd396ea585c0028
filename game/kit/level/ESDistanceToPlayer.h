#pragma once
// Every frame, each entity's squared distance to the player (the largest float while there is
// no player).
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/level/LevelComponents.h"

namespace tarnwick {

class MWorld;

class ESDistanceToPlayer : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESDistanceToPlayer, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CDistanceToPlayer>(); }

    static float DistanceSqr(engine::Vector3 entity, const engine::SceneObject* player, bool ignoreY);

    engine::Ref<MWorld> _world;
    engine::Ref<engine::SceneObject> _playerT;

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnSystemUpdate() override;
};

}  // namespace tarnwick
