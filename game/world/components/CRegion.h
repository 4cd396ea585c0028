#pragma once
// A region of the map: its areas in unlock order, and the province table the camera takes the
// home province's list from.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"
#include "game/world/UnlockState.h"

namespace tarnwick {

class CArea;
class ChooseArea;

class CRegion : public quillon::EntityComponent<CRegion> {
public:
    int UniqueID = -1;
    int UnlockedAtLevel = 0;
    engine::Ref<ChooseArea> MyChooseArea;
    std::vector<engine::Ref<CArea>> ChildAreas;
    engine::ReactiveProperty<UnlockState> CurrentState{UnlockState::Hidden};
};

}  // namespace tarnwick
