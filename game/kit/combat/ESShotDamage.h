#pragma once
// Turns every shot on a hittable into damage on its health.
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/combat/CBulletHittable.h"
#include "game/kit/combat/CHealth.h"

namespace tarnwick {

class ESShotDamage : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESShotDamage, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) {
        d.OnEntitiesWithComponents<CHealth, CBulletHittable>();
    }

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
