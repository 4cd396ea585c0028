#pragma once
// Shooters: the cooldown runs down every frame; a newly acquired target is fired at after the
// first-shot delay, a direct switch to another target at once, then at every end of the cooldown.
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/combat/CBulletShooter.h"
#include "game/kit/combat/CTargeting.h"

namespace tarnwick {

class ESBulletShooter : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESBulletShooter, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) {
        d.OnEntitiesWithComponents<CBulletShooter, CTargeting>();
    }

    // The flight directions of one shot from `from` at `at`: horizontal, one bullet, or a fan of
    // `additional` + 1 spread `betweenDegrees` apart about the vertical axis (a negative count
    // fires one). Not normalised.
    static std::vector<engine::Vector3> ShotDirections(engine::Vector3 from, engine::Vector3 at,
                                                       int additional, float betweenDegrees);
    // Fires at `target` from the shooter's spawn point.
    static void Shoot(CBulletShooter& shooter, const CTargeting& targeting, engine::Vector3 target);

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
