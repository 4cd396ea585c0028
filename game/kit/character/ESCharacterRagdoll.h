#pragma once
// Ragdolls: switched on, the animation stops and the bones fall freely while the main body and
// collider stand aside; switched off, everything returns to its upright settings. A hit pushes
// the bones away from a point just behind the character, seen from the hit.
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/character/CCharacterRagdoll.h"

namespace tarnwick {

class ESCharacterRagdoll : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESCharacterRagdoll, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CCharacterRagdoll>(); }

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
