#pragma once
// A shooter's choice of target: the nearest suitable target in range, chosen every physics step.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"
#include "game/kit/combat/CShootingTarget.h"

namespace tarnwick {

class CTargeting : public quillon::EntityComponent<CTargeting> {
public:
    // Group 0 when left empty.
    std::vector<std::int32_t> TargetGroupsIndexes;
    float ShootingRange = 0;
    bool CheckWalls = false;
    std::int32_t WallsMask = 0;
    // True while a target is held; for other code.
    engine::ReactiveProperty<bool> ShootingIsActive{false};
    // Held by a handle: a destroyed target reads as none.
    engine::ReactiveProperty<engine::Ref<CShootingTarget>> CurrentTarget;

protected:
    void OnComponentCreation() override {
        if (TargetGroupsIndexes.empty()) TargetGroupsIndexes.push_back(0);
    }
};

}  // namespace tarnwick
