#pragma once
// Keeps each region's state: open up to the opened-region count, for sale beyond it.
#include "engine/core/Ref.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/world/components/CRegion.h"

namespace tarnwick {

class MData;
class MWorld;

class ESRegionBehaviour : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESRegionBehaviour, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CRegion>(); }

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    engine::Ref<MData> _mData;
    engine::Ref<MWorld> _mWorld;
};

}  // namespace tarnwick
