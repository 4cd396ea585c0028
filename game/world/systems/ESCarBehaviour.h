#pragma once
// The car fleet: one pooled car per save slot, shown while its slot holds a grade, driving
// without end from city to neighbouring city on curved roads and paying each finished trip into
// the balance and the lifetime total, with a floating income label.
#include <gmpxx.h>
#include <functional>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/curves/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "framework/core/types/TempNums.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/app/managers/MData.h"
#include "game/app/pool/ObjectTemplate.h"
#include "game/world/components/CCar.h"
#include "game/world/components/CMergeable.h"

namespace tarnwick {

class CCity;
class MConfig;
class MPool;
class MWorld;

class ESCarBehaviour : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESCarBehaviour, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CCar, CMergeable>(); }

    // The road buffer's points: a trip uses entries 0 to `segments`.
    static constexpr int RoadBufferSize = 128;
    static constexpr float RoadGrowthSeconds = 0.35f;
    static constexpr float FirstCarDelay = 0.5f;
    static constexpr float CarRevealStep = 0.3f;
    // The money layer's side of the fleet (ConnectFleetToIncome): the stored car count, which
    // times the cars' reveal, and what follows once every car is shown. Unset, the reveal takes
    // no time and tells nobody.
    std::function<int()> StoredCarCount;
    std::function<void()> CarsShown;

    // One car's trip, kept for its whole stay and reused by every trip.
    struct Trip {
        engine::Ref<CCity> startCity, endCity;
        engine::Vector3 startPos, endPos, startOffset, endOffset, startUp, targetUp, oldPos;
        float length = 0;
        float duration = 0;
        int segments = 0;
        float pause = 0;
        std::shared_ptr<std::vector<engine::Vector3>> roadPositions;
        engine::Vector3 PointAt(float t) const;
    };

    // Set in the scene.
    ObjectTemplatePtr _carPrefab;
    // The labels' template, named as the core configuration's IncomeTextPrefab.
    ObjectTemplatePtr _incomeTextPrefab;
    // One picture per grade, in the order of the core configuration's CarGradeSprites.
    std::vector<engine::SpritePtr> _gradeSprites;
    engine::AnimationCurve _dotsFadeCurve;
    // The trip time every driving car advances by, written by every route choice and the boost.
    std::shared_ptr<quillon::TempNums> mySpeednums = std::make_shared<quillon::TempNums>();

    CCar* CarOfSlot(int slot) const;
    // True once the start-up reveal has passed every slot that holds a grade, so every car of
    // the save is shown; until then a count of the shown cars misses some of them.
    bool CarsPlaced() const;

    // What a trip of `duration` seconds pays at `grade`: trunc(duration x 100) x income / 100,
    // then x 31 / 10 per grade, truncated at every step.
    static mpz_class TripIncome(float duration, const mpz_class& carIncome, int grade);
    // Road segments of a route: length x 5 rounded half to even, kept inside the buffer.
    static int SegmentsFor(float length);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(quillon::Entity& entity) override;

private:
    engine::Routine Init();
    engine::Routine TripCycle(engine::Ref<CCar> car, std::shared_ptr<Trip> trip);
    // False when the car's city has no reachable neighbour: the car waits there.
    bool ChooseRoute(CCar& car, Trip& trip);
    void GrowRoad(CCar& car, Trip& trip, float t);
    void Drive(CCar& car, Trip& trip, float t);
    void Pay(CCar& car, const Trip& trip);

    engine::Ref<MConfig> _mConfig;
    engine::Ref<MWorld> _mWorld;
    engine::Ref<MData> _mData;
    engine::Ref<MPool> _mPool;
    std::array<engine::Ref<CCar>, MData::CarSlotCount> _allCars;
    int _revealedSlots = 0;  // slots whose car follows its grade, from slot 0 up
};

}  // namespace tarnwick
