#pragma once
// The world manager: new cars into the first empty slot, the grade to merge and the start of a
// merge, the next map area, the number of opened regions kept in step with the opened areas,
// and the tap speed boost. Declared here, below the world's room, so the app's managers and
// operations can wait for it; it is built in game/world/MWorld.cpp.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/curves/AnimationCurve.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/managers/Manager.h"

namespace tarnwick {

class CContinent;
class ESCarBehaviour;
class MConfig;
class MData;

class MWorld : public quillon::Manager<MWorld> {
public:
    // Set in the scene.
    engine::Ref<CContinent> CurrentContinent;
    engine::AnimationCurve _tapBoostCurve;
    // The money layer's side of the tap boost (ConnectSpeedBoostToIncome): the fleet whose speed
    // the boost raises, and what each step of the boost adds. Unset, the boost moves no car.
    std::function<ESCarBehaviour*()> BoostedFleet;
    std::function<void()> SpeedStep;

    engine::ReactiveProperty<bool> SpeedIncreased{false};
    engine::ReactiveProperty<bool> MergeInProgress{false};

    // Grade 0 into the first empty slot; nothing when every slot is taken.
    void SpawnCar();
    // The lowest grade below the top one held by at least three slots, or -1. The top grade
    // never merges: there is no grade above it to rise to.
    int GetLevelAvailableForMerge() const;
    // Starts a merge of three driving cars of grade `lvl` and answers true. With fewer than
    // three, or a grade that cannot rise, it starts nothing, clears MergeInProgress and answers
    // false, so the caller takes no price and counts no merge.
    bool MergeCars(int lvl);
    void UnlockArea();
    // Every follower of the opened areas runs again with the current count.
    void UpDateArea();
    // Starts or restarts the tap boost.
    void BoostSpeed();

    // The number of opened regions for `areasOpened`, or -1 to keep the current one.
    static int RegionsFor(const CContinent& continent, int areasOpened);

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override { _timeDisposable.Clear(); }

private:
    int GradeCount() const;

    engine::Ref<MData> _mData;
    engine::Ref<MConfig> _mConfig;
    engine::CompositeDisposable _timeDisposable;
};

}  // namespace tarnwick
