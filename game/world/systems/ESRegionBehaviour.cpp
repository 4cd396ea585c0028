/*
 * Sets the state of every region of the current continent again whenever the opened-region value
 * changes.
 */
#include "game/world/systems/ESRegionBehaviour.h"

#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"

namespace tarnwick {

engine::Task<void> ESRegionBehaviour::OnSystemEnable() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    engine::Ref<MWorld> world = co_await MWorld::ResolveAsync();
    _mData = data;
    _mWorld = world;
    if (!_mData) co_return;
    engine::Ref<ESRegionBehaviour> self = this;
    LifetimeDisposables().Add(_mData->RegionsOpened.Subscribe([self](std::int32_t v) {
        ESRegionBehaviour* system = self.Get();
        MWorld* w = system ? system->_mWorld.Get() : nullptr;
        CContinent* continent = w ? w->CurrentContinent.Get() : nullptr;
        // The continent is looked up at each change, so the value applies to whichever is current
        // then; with none, the change is skipped.
        if (!continent) return;
        // The value is the last open index: at 1, regions 0 and 1 are unlocked and region 2 onward
        // is for sale.
        for (std::size_t i = 0; i < continent->ChildRegions.size(); ++i)
            if (CRegion* region = continent->ChildRegions[i].Get())
                region->CurrentState =
                    static_cast<int>(i) <= v ? UnlockState::Unlocked : UnlockState::CanUnlockForMoney;
    }));
}

}  // namespace tarnwick
