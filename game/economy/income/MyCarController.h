#pragma once
// The money layer's view of the car fleet: the stored car count the bars use, a per-grade count
// of the shown cars with the per-second car income they are worth, and the hook by which a tap
// speeds every car up. One per game scene, reached through Instance().
#include <gmpxx.h>

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class CCar;
class ESCarBehaviour;
class MData;

class MyCarController : public quillon::MBWithLog {
public:
    static constexpr int CountedGrades = 8;

    // The first instance of the running game; null when there is none.
    static MyCarController* Instance();

    // Set in the scene.
    engine::Ref<ESCarBehaviour> MyCarBehaviour;
    engine::Ref<MData> mData;

    // The car system's object, whose children are the cars (taken on the first frame).
    engine::Ref<engine::SceneObject> parent;
    std::array<int, CountedGrades> CarLevelCounts{};
    std::vector<engine::Ref<CCar>> child;
    mpz_class CarIncome;
    int CarNums = 0;

    int AllCarNums() const { return _allCarNums; }
    // Stores the value under "AllCarNums".
    void SetAllCarNums(int value);

    // Counts the shown cars by grade; the income estimate counts each grade three times the
    // one below (trips pay 3.1 times), and is stored under "AllCarIncome". Until the fleet has
    // shown every car of the save, the stored estimate stays.
    void UpdateMyCar();
    // Holds the fleet's shared trip time at one second.
    void AddSpeed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int _allCarNums = 0;
};

}  // namespace tarnwick
