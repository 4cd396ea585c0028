#pragma once
// Something bullets hit; each hit arrives on `Shot`.
#include "engine/rx/ReactiveCommand.h"
#include "framework/ecs/EntityComponent.h"
#include "game/kit/combat/DirectionalHitData.h"

namespace tarnwick {

class CBulletHittable : public quillon::EntityComponent<CBulletHittable> {
public:
    engine::ReactiveCommand<DirectionalHitData> Shot;
};

}  // namespace tarnwick
