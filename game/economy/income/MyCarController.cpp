/*
 * Counts the shown cars by grade and turns the counts into the estimated income per second. Awake
 * claims the instance slot and loads the stored car count, and Start loads the stored estimate.
 * UpdateMyCar then replaces that estimate once the fleet has placed its cars, and has the
 * per-second label redrawn.
 */
#include "game/economy/income/MyCarController.h"

#include "engine/core/Engine.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/world/components/CCar.h"
#include "game/world/systems/ESCarBehaviour.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

namespace {
struct InstanceSlot {
    engine::Ref<MyCarController> instance;
};
}  // namespace

// Null when there is no slot as well as when the slot's instance is gone, so callers must check.
MyCarController* MyCarController::Instance() {
    InstanceSlot* slot = engine::Engine::CurrentScoped<InstanceSlot>();
    return slot ? slot->instance.Get() : nullptr;
}

void MyCarController::Awake() {
    InstanceSlot* slot = engine::Engine::CurrentScoped<InstanceSlot>();
    // A second controller destroys its own object and returns before it touches the slot or the
    // stored count.
    if (slot && slot->instance && slot->instance.Get() != this) {
        engine::SceneObject::Destroy(&GetSceneObject());
        return;
    }
    if (slot) slot->instance = this;
    // Writes back what it read, so an absent count is stored as 1 before Start reads the same key.
    SetAllCarNums(orvik::Prefstore::GetInt(SaveKeys::AllCarNums, 1));
}

void MyCarController::Start() {
    CarNums = orvik::Prefstore::GetInt(SaveKeys::AllCarNums, 0);
    // A stored estimate that does not read as a number is only a stale label: start from 0.
    if (CarIncome.set_str(orvik::Prefstore::GetString(SaveKeys::AllCarIncome, "0"), 10) != 0) CarIncome = 0;
    if (ESCarBehaviour* fleet = MyCarBehaviour.Get()) parent = &fleet->GetSceneObject();
    if (!mData) mData = MData::Resolve();
    // The label may have been written before this estimate was read.
    if (AddMoneyController* perSecond = AddMoneyController::Instance()) perSecond->SetMyAddInfo();
}

void MyCarController::OnDestroy() {
    InstanceSlot* slot = engine::Engine::CurrentScoped<InstanceSlot>();
    // Only the owner clears the slot; a duplicate being destroyed must leave the first instance in
    // place.
    if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

void MyCarController::SetAllCarNums(int value) {
    _allCarNums = value;
    orvik::Prefstore::SetInt(SaveKeys::AllCarNums, value);
}

void MyCarController::UpdateMyCar() {
    // While the fleet is still revealing the save's cars, a count would miss the hidden ones and
    // store a wrong estimate: the stored one stands until every car is shown.
    if (const ESCarBehaviour* fleet = MyCarBehaviour.Get(); fleet && !fleet->CarsPlaced()) {
        Log("车辆尚未全部显示，沿用上次的每秒收益" + CarIncome.get_str());
        if (AddMoneyController* perSecond = AddMoneyController::Instance()) perSecond->SetMyAddInfo();
        return;
    }
    // Rebuilt from nothing on each call, so cars removed or hidden since the last count drop out.
    CarLevelCounts.fill(0);
    child.clear();
    if (engine::SceneObject* cars = parent.Get()) {
        for (const auto& object : cars->Children()) {
            if (!object->ActiveInHierarchy()) continue;
            CCar* car = object->GetComponent<CCar>();
            if (!car) continue;
            child.emplace_back(car);
            const int grade = car->Grade().Value();
            // child takes every shown car, while only grades 0 to 7 enter the counts and the
            // income; the range check also guards the array index.
            if (grade >= 0 && grade < CountedGrades) ++CarLevelCounts[static_cast<std::size_t>(grade)];
        }
    }
    if (!mData) mData = MData::Resolve();
    const mpz_class base = mData ? mData->CarIncome.Value() : mpz_class(0);
    CarIncome = 0;
    CarNums = 0;
    // With base 10, two cars of grade 0, one of grade 1 and one of grade 2 give 20 + 30 + 90 =
    // 140. Without data the base is 0, and so is the estimate.
    mpz_class perGrade = base;
    for (int g = 0; g < CountedGrades; ++g) {
        CarIncome += CarLevelCounts[static_cast<std::size_t>(g)] * perGrade;
        CarNums += CarLevelCounts[static_cast<std::size_t>(g)];
        perGrade *= 3;
    }
    Log("每秒总汽车赚" + CarIncome.get_str() + "++++++++汽车数量" + std::to_string(CarNums));
    orvik::Prefstore::SetString(SaveKeys::AllCarIncome, CarIncome.get_str());
    if (AddMoneyController* perSecond = AddMoneyController::Instance()) perSecond->SetMyAddInfo();
}

void MyCarController::AddSpeed() {
    ESCarBehaviour* fleet = MyCarBehaviour.Get();
    // Assigned, not added, so repeated taps leave the same value.
    if (fleet && fleet->mySpeednums) fleet->mySpeednums->nums = 1;
}

}  // namespace tarnwick
