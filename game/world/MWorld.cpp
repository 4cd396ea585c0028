/*
 * Keeps the car fleet and the map's progress in step with the save data. Start-up resolves the
 * data and config managers, sees that the fleet has a car and ties the number of opened regions to
 * the number of opened areas. Merging writes its outcome to the store first and then lets the cars
 * fly, while MergeInProgress stays set until the target's grade changes. The tap boost is a timed
 * routine that a further tap restarts.
 */
#include "game/app/managers/MWorld.h"

#include <algorithm>
#include <memory>

#include "engine/rx/Disposable.h"
#include "framework/core/routines/CorCol.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/world/components/CCar.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CMergeable.h"
#include "game/world/components/CRegion.h"
#include "game/world/systems/ESCarBehaviour.h"

namespace tarnwick {

engine::Task<void> MWorld::ManagerInitialization() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    engine::Ref<MConfig> config = co_await MConfig::ResolveAsync();
    _mData = data;
    _mConfig = config;
    MData* d = _mData.Get();
    if (!d || !_mConfig) {
        LogError("MData or MConfig is missing");
        AbortRegistration();
        co_return;
    }
    bool anyCar = false;
    // A slot value of -1 is an empty slot; 0 and up is the grade of the car in it.
    for (const auto& slot : d->CarLevels) anyCar = anyCar || (slot && slot->Value() >= 0);
    if (!anyCar) SpawnCar();
    engine::Ref<MWorld> self = this;
    LifetimeDisposables.Add(d->AreasOpened.Subscribe([self](std::int32_t v) {
        MWorld* world = self.Get();
        if (!world || !world->CurrentContinent || !world->_mData) return;
        const int regions = RegionsFor(*world->CurrentContinent, v);
        // RegionsFor gives -1 when the count exceeds the map's areas; RegionsOpened then keeps its
        // value.
        if (regions > 0) world->_mData->RegionsOpened = regions;
    }));
}

// Walks the regions in map order until their summed areas cover the count, and returns that
// region's 1-based number. With regions of 3, 4 and 5 areas, 5 opened areas give 2 (3, then 7 >=
// 5), and 13 give -1. A null region adds no areas but still takes up a number.
int MWorld::RegionsFor(const CContinent& continent, int areasOpened) {
    int total = 0;
    for (std::size_t k = 0; k < continent.ChildRegions.size(); ++k) {
        const CRegion* region = continent.ChildRegions[k].Get();
        if (region) total += static_cast<int>(region->ChildAreas.size());
        if (total >= areasOpened) return static_cast<int>(k) + 1;
    }
    return -1;
}

// Without a config this is 0, which makes both merge methods find nothing to merge.
int MWorld::GradeCount() const {
    const MConfig* config = _mConfig.Get();
    return config && config->Core() ? static_cast<int>(config->Core()->CarGradeSprites.size()) : 0;
}

void MWorld::SpawnCar() {
    MData* data = _mData.Get();
    if (!data) return;
    for (auto& slot : data->CarLevels) {
        if (slot && slot->Value() == -1) {
            *slot = 0;
            return;
        }
    }
}

// Returns the lowest grade held by three slots: slots 1, 0, 1, 0, 1 give 1. The top grade is left
// out because it has no next one. This counts save slots, while MergeCars needs cars that carry
// CMergeable, so a grade returned here can still fail to merge there.
int MWorld::GetLevelAvailableForMerge() const {
    const MData* data = _mData.Get();
    if (!data) return -1;
    for (int g = 0; g + 1 < GradeCount(); ++g) {
        int count = 0;
        for (const auto& slot : data->CarLevels)
            if (slot && slot->Value() == g && ++count >= 3) return g;
    }
    return -1;
}

bool MWorld::MergeCars(int lvl) {
    MergeInProgress = true;
    std::vector<CCar*> found;
    if (lvl >= 0 && lvl + 1 < GradeCount()) {
        const auto& mergeable = CMergeable::GetAllComponents();
        // Goes from the newest index down, so the target is the last matching component in the
        // list.
        for (int i = mergeable.Count() - 1; i >= 0 && found.size() < 3; --i) {
            quillon::Entity* entity = mergeable[i]->GetEntity();
            CCar* car = entity ? entity->EComponent<CCar>() : nullptr;
            if (car && car->Grade().Value() == lvl) found.push_back(car);
        }
    }
    if (found.size() < 3) {
        MergeInProgress = false;
        return false;
    }
    CCar* target = found[0];
    // The flight shows the outcome a second from now; the store holds it at once, so the commit
    // of the purchase carries it and a kill or a quit during the flight finds the merge done.
    if (MData* data = _mData.Get()) {
        data->StoreCarSlot(found[1]->Slot(), -1);
        data->StoreCarSlot(found[2]->Slot(), -1);
        // For grade 2 cars found in slots 7, 4 and 1, slot 7 is stored as 3 and the other two as
        // -1.
        data->StoreCarSlot(target->Slot(), std::min(lvl + 1, GradeCount() - 1));
    }
    engine::Ref<MWorld> self = this;
    engine::Ref<CCar> targetRef = target;
    // The callback disposes its own subscription, whose handle exists only once Subscribe has
    // returned, hence the shared holder.
    auto once = std::make_shared<engine::DisposablePtr>();
    *once = target->Grade().AsObservable().Skip(1).Subscribe([self, targetRef, once](std::int32_t) {
        if (MWorld* world = self.Get()) world->MergeInProgress = false;
        if (CCar* car = targetRef.Get())
            if (engine::ParticleSystem* ps = car->MergePS.Get()) ps->Emit(1);
        if (*once) (*once)->Dispose();
    });
    LifetimeDisposables.Add(*once);
    // Raised after the subscription is in place, so a grade change that follows at once is still
    // noticed.
    found[1]->OnMerge.Execute(targetRef);
    found[2]->OnMerge.Execute(targetRef);
    return true;
}

void MWorld::UnlockArea() {
    if (MData* data = _mData.Get()) data->AreasOpened = data->AreasOpened.Value() + 1;
}

// Sends the area count through v + 1 and back, so subscribers react although the count ends
// unchanged. With regions of 3 and 4 areas and v = 3, RegionsOpened goes to 2 and returns to 1.
void MWorld::UpDateArea() {
    MData* data = _mData.Get();
    if (!data) return;
    const std::int32_t v = data->AreasOpened.Value();
    data->AreasOpened = v + 1;
    data->AreasOpened = v;
}

void MWorld::BoostSpeed() {
    ESCarBehaviour* fleet = BoostedFleet ? BoostedFleet() : nullptr;
    std::shared_ptr<quillon::TempNums> speed = fleet ? fleet->mySpeednums : nullptr;
    const float t0 = speed ? speed->nums : 0;
    // Stops the routine of an earlier tap through the disposable added below, so two boosts never
    // run side by side.
    _timeDisposable.Clear();
    SpeedIncreased = true;
    const MConfig* config = _mConfig.Get();
    const float duration = config && config->Core() ? config->Core()->TapSpeedDuration : 0;
    engine::Ref<MWorld> self = this;
    // The curve is copied into the routine, which therefore needs no access to this object to
    // shape its steps.
    const engine::AnimationCurve curve = _tapBoostCurve;
    quillon::CorCol::Curve shape = [curve](float t) { return curve.Evaluate(t); };
    quillon::CorCol::ValueUpdate onStep = [self](float) {
        if (MWorld* world = self.Get(); world && world->SpeedStep) world->SpeedStep();
    };
    quillon::CorCol::Action onEnd = [self, speed, t0] {
        if (MWorld* world = self.Get()) world->SpeedIncreased = false;
        if (speed) speed->nums = t0;
    };
    engine::TaskLifePtr life = StartRoutine(quillon::CorCol::LerpValue01(
        duration, std::move(shape), quillon::TimeScaleType::UNSCALED, std::move(onStep), std::move(onEnd)));
    _timeDisposable.Add(engine::Disposable::Create([self, life] {
        if (MWorld* world = self.Get()) world->StopRoutine(life);
    }));
}

}  // namespace tarnwick
