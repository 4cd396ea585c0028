#pragma once
// A developer's shortcut: Space wins the running round, Return loses it.
#include "framework/ecs/BaseSystem.h"

namespace tarnwick {

class STempRoundEnd : public quillon::BaseSystem {
    QUILLON_SYSTEM(STempRoundEnd, quillon::BaseSystem)
protected:
    engine::Task<void> OnSystemEnable() override;
};

}  // namespace tarnwick
