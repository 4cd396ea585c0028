#pragma once
// The player the level pieces measure against. Nothing in the level hands them a player, so they
// take the scene object of the first enabled CPlayer, keep it while it lives and look again once
// it is gone.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tarnwick {

class PlayerLookup {
public:
    // Keeps `player` when it lives, else the first enabled CPlayer's object, else null.
    static engine::SceneObject* Refresh(engine::Ref<engine::SceneObject>& player);
};

}  // namespace tarnwick
