#pragma once
// Damage (ignored during the invulnerability after an accepted hit), healing up to the maximum,
// and death, raised again by every accepted hit at or below zero.
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/combat/CHealth.h"

namespace tarnwick {

class ESHealth : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESHealth, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CHealth>(); }

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
