#pragma once
// Bullets: fly straight at their velocity, hit walls and hittables, expire after their despawn
// time, and go back to the pool one second after they stop so their trail and effect can fade.
// A flight stops once: a hit ends the expiry timer, and a stopped bullet hits nothing more.
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/combat/CBullet.h"

namespace engine {
class Collider;
}

namespace tarnwick {

class ESBullet : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESBullet, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CBullet>(); }

    static constexpr float ReturnDelay = 1;

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
    void OnEntityUnregistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
