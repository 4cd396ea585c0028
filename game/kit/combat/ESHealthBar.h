#pragma once
// The health bar: hidden at full health and at none, else shown filled to the share left.
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/combat/CHealth.h"

namespace tarnwick {

class ESHealthBar : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESHealthBar, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CHealth>(); }

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
