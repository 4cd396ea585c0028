#pragma once
// Faces: the sprite follows the expression. An expression without a sprite leaves the face as
// it is.
#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/character/CCharacterFace.h"

namespace tarnwick {

class ESCharacterFace : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESCharacterFace, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CCharacterFace>(); }

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
