#pragma once
// The whole map: its regions in map order.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"
#include "game/world/UnlockState.h"

namespace tarnwick {

class CRegion;

class CContinent : public quillon::EntityComponent<CContinent> {
public:
    engine::ReactiveProperty<UnlockState> CurrentState{UnlockState::Hidden};
    std::vector<engine::Ref<CRegion>> ChildRegions;
};

}  // namespace tarnwick
