#pragma once
// Pick-up items: the player picks one by touching it; once the player comes within range the
// item flies to them on an arc. Both last as long as the item stays in the system, so an item
// picked (destroyed or pooled) mid-flight stops flying at once.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/level/LevelComponents.h"

namespace tarnwick {

class MWorld;

class ESPickUpItem : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESPickUpItem, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) {
        d.OnEntitiesWithComponents<CPickUpItem, CDistanceToPlayer>();
    }

    // Where the pull puts the item at fraction t of its flight: the height rises from the start
    // to the top in the first half and falls to the end height in the second; x and z follow
    // the target's current x and z through `eased` (the easing curve at t).
    static engine::Vector3 PullPoint(engine::Vector3 start, float top, float end, engine::Vector3 target,
                                     float t, float eased);

    engine::Ref<MWorld> _world;
    engine::Ref<engine::SceneObject> _playerT;

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
