/*
 * Runs the car fleet: Init spawns a car for each slot and ties its appearance to its grade, and
 * OnEntityRegistered starts an endless TripCycle for a car that arrives. Each round picks a route
 * in ChooseRoute, grows the road with GrowRoad, moves the car with Drive, pauses, and settles the
 * income in Pay. One Trip per car carries the data between these steps, and its point buffer is
 * shared with both line renderers, so the steps only rewrite points and counts. Cars are held as
 * Refs and looked up again after waits, because they may vanish meanwhile.
 */
#include "game/world/systems/ESCarBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/Disposable.h"
#include "framework/core/extensions/IEnumerableExtension.h"
#include "framework/core/routines/CorCol.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MPool.h"
#include "game/app/managers/MWorld.h"
#include "game/app/pool/Pool.h"
#include "game/world/components/CCar.h"
#include "game/world/components/CCity.h"
#include "game/world/components/CIncomeText.h"
#include "game/world/components/CMergeable.h"
#include "game/world/utilities/UtilityCalculations.h"

namespace tarnwick {

namespace {
constexpr float Pi = 3.14159265358979f;

// The rotation about the view axis that turns the car's nose (its local up) to `up`.
engine::Quaternion FacingUp(engine::Vector3 up) {
    // A zero direction has no angle, so it gives no rotation. Otherwise the angle is measured
    // counter-clockwise from the y axis: up = (1, 0) gives atan2(-1, 0), which is -90 degrees, and
    // the nose points right.
    if (up.x == 0 && up.y == 0) return engine::Quaternion::Identity();
    return engine::Quaternion::AngleAxis(std::atan2(-up.x, up.y) * 180.0f / Pi, {0, 0, 1});
}

engine::Vector3 UpOf(const engine::SceneObject& object) {
    return object.GetTransform().Rotation() * engine::Vector3::Up();
}

int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode rounds halves to even
}

// A random entry whose dot product with `d` has the wanted sign, drawn at most 17 times; the last
// draw stands when none fits.
engine::Vector2 DrawOffset(const std::vector<engine::Vector2>& offsets, engine::Vector2 d,
                           bool wantPositive) {
    // The list must not be empty, which ChooseRoute checks beforehand. Draws are independent, so
    // the same entry may come up again, and an offset at right angles to `d` satisfies either
    // sign.
    engine::Vector2 o = quillon::IEnumerableExtension::GetRandomElement(offsets);
    for (int i = 0; i < 16; ++i) {
        const float dot = d.x * o.x + d.y * o.y;
        if (wantPositive ? dot >= 0 : dot <= 0) break;
        o = quillon::IEnumerableExtension::GetRandomElement(offsets);
    }
    return o;
}
}  // namespace

// The offsets are relative to their own end of the road, so they are added to it to get the two
// inner control points. t = 0 gives the start and t = 1 the end.
engine::Vector3 ESCarBehaviour::Trip::PointAt(float t) const {
    return UtilityCalculations::GetPointOnBezierCurve(startPos, startPos + startOffset, endPos + endOffset,
                                                      endPos, t);
}

int ESCarBehaviour::SegmentsFor(float length) {
    // Five segments per unit, with halves going to the even number: 2.5 units give 12.5 and so 12
    // segments. The cap is one below the buffer size because n segments need n + 1 points. A very
    // short road can yield 0, which GrowRoad allows for.
    return std::clamp(RoundHalfToEven(length * 5.0f), 0, RoadBufferSize - 1);
}

// Works in whole numbers and cuts off the remainder at each step, so the order of the divisions
// affects the result. A 2.5 second trip at income 10 and grade 2 gives 250 * 10 / 100 = 25, then
// 775 / 10 = 77, then 2387 / 10 = 238, where applying 3.1 twice in one go would give 240. Grade 0
// leaves the base income.
mpz_class ESCarBehaviour::TripIncome(float duration, const mpz_class& carIncome, int grade) {
    const float hundredths = duration * 100.0f;
    mpz_class income = mpz_class(static_cast<long>(std::trunc(hundredths))) * carIncome;
    mpz_tdiv_q_ui(income.get_mpz_t(), income.get_mpz_t(), 100);
    for (int g = 0; g < grade; ++g) {
        income *= 31;
        mpz_tdiv_q_ui(income.get_mpz_t(), income.get_mpz_t(), 10);
    }
    return income;
}

// Null also for a valid slot whose car has not been spawned yet or no longer exists.
CCar* ESCarBehaviour::CarOfSlot(int slot) const {
    if (slot < 0 || slot >= MData::CarSlotCount) return nullptr;
    return _allCars[static_cast<std::size_t>(slot)].Get();
}

bool ESCarBehaviour::CarsPlaced() const {
    const MData* data = _mData.Get();
    if (!data) return false;
    // Slots below _revealedSlots already have their reveal subscription. Among the rest, a level
    // of 0 or more means a car is still to appear; negative levels do not count, so the answer can
    // be true before Init has gone through all the slots.
    for (std::size_t i = static_cast<std::size_t>(_revealedSlots); i < data->CarLevels.size(); ++i)
        if (data->CarLevels[i] && data->CarLevels[i]->Value() >= 0) return false;
    return true;
}

engine::Task<void> ESCarBehaviour::OnSystemEnable() {
    engine::Ref<MConfig> config = co_await MConfig::ResolveAsync();
    engine::Ref<MWorld> world = co_await MWorld::ResolveAsync();
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    engine::Ref<MPool> pool = co_await MPool::ResolveAsync();
    _mConfig = config;
    _mWorld = world;
    _mData = data;
    _mPool = pool;
    // Started only after all four managers are stored, because Init gives up for good when it
    // finds MData or MPool missing.
    StartRoutine(Init());
}

engine::Routine ESCarBehaviour::Init() {
    engine::Ref<ESCarBehaviour> self = this;
    co_await quillon::CorCol::Delay(FirstCarDelay);
    for (int i = 0; i < MData::CarSlotCount; ++i) {
        // Fetched anew in each pass, as the delays in this loop leave time for either manager to
        // go away.
        MData* data = _mData.Get();
        MPool* pool = _mPool.Get();
        if (!data || !pool || !_carPrefab) {
            LogError("the car fleet needs MData, MPool and its car template");
            co_return;
        }
        engine::Transform* placed = pool->Spawn(_carPrefab, &GetSceneObject().GetTransform());
        CCar* car = placed ? placed->Owner().GetComponent<CCar>() : nullptr;
        if (!car) {
            LogError("the car template makes no CCar");
            co_return;
        }
        _allCars[static_cast<std::size_t>(i)] = car;
        car->BindGrade(*data, i);
        // Hidden from the start; the grade subscription below is what switches the car on.
        placed->Owner().SetActive(false);
        co_await quillon::CorCol::Delay(CarRevealStep);
        engine::Ref<CCar> carRef = car;
        // Subscribing after the delay is what staggers the fleet, one CarRevealStep per slot. A
        // negative grade leaves the car hidden until a later change brings it to 0 or more.
        LifetimeDisposables().Add(car->Grade().Subscribe([carRef](std::int32_t grade) {
            CCar* c = carRef.Get();
            if (!c || grade < 0) return;
            c->GetSceneObject().SetActive(true);
            if (quillon::Entity* entity = c->GetEntity()) entity->EnableComponent<CMergeable>();
        }));
        _revealedSlots = i + 1;
    }
    // Waits one more step per stored car before announcing: 3 stored cars add 3 steps. Without
    // StoredCarCount the count is taken as 0.
    co_await quillon::CorCol::Delay(float(StoredCarCount ? StoredCarCount() : 0) * CarRevealStep);
    if (CarsShown) CarsShown();
}

void ESCarBehaviour::OnEntityRegistered(quillon::Entity& entity) {
    CCar* car = entity.EComponent<CCar>();
    MData* data = _mData.Get();
    MWorld* world = _mWorld.Get();
    if (!car || !data || !world) return;
    engine::Ref<CCar> carRef = car;
    engine::Ref<ESCarBehaviour> self = this;
    AddToEntityDisposable(entity, car->Grade().Subscribe([self, carRef](std::int32_t grade) {
        ESCarBehaviour* system = self.Get();
        CCar* c = carRef.Get();
        if (!system || !c || grade < 0) return;
        // A grade past the last sprite keeps the picture the car already shows.
        if (grade < static_cast<int>(system->_gradeSprites.size()))
            if (engine::SpriteRenderer* r = c->CarRenderer.Get())
                r->SetSprite(system->_gradeSprites[static_cast<std::size_t>(grade)]);
    }));
    // Every car sparkles once a frame after it arrives, and again at every income upgrade.
    auto lastUpgrades = std::make_shared<std::optional<std::int32_t>>();
    AddToEntityDisposable(entity,
                          data->UpgradesBought.Subscribe([self, carRef, lastUpgrades](std::int32_t v) {
                              // Empty until the first value, so the first announcement always
                              // passes; after that a repeat of the same count is dropped and
                              // causes no extra sparkle.
                              if (*lastUpgrades && **lastUpgrades == v) return;
                              *lastUpgrades = v;
                              if (ESCarBehaviour* system = self.Get())
                                  system->StartRoutine(quillon::CorCol::DelayByFrame([carRef] {
                                      if (CCar* c = carRef.Get())
                                          if (engine::ParticleSystem* ps = c->MergePS.Get()) ps->Emit(1);
                                  }));
                          }));
    AddToEntityDisposable(entity, world->SpeedIncreased.Subscribe([carRef](bool boosted) {
        if (CCar* c = carRef.Get())
            if (engine::TrailRenderer* trail = c->Trail.Get()) trail->SetEmitting(boosted);
    }));

    auto trip = std::make_shared<Trip>();
    // Allocated at full size once, because GrowRoad writes by index and both lines read this same
    // vector. The position counts, set to 0 below, decide how much of it is drawn, so the unfilled
    // points stay invisible.
    trip->roadPositions = std::make_shared<std::vector<engine::Vector3>>(RoadBufferSize);
    if (engine::LineRenderer* road = car->RoadLine.Get()) {
        road->SetSharedPositions(trip->roadPositions);
        road->SetPositionCount(0);
    }
    if (engine::LineRenderer* dash = car->DashLine.Get()) {
        dash->SetSharedPositions(trip->roadPositions);
        dash->SetPositionCount(0);
    }
    const auto& cities = CCity::GetAllComponents();
    if (cities.Count() == 0) {
        engine::Log::Error("无法获取随机元素。 源 IEnumerable 为空。");
        return;
    }
    CCity* start = cities[engine::Random::Range(0, cities.Count())];
    // Both ends are the same city at first: ChooseRoute starts a trip where the last one ended, so
    // the first trip leaves from here.
    trip->startCity = start;
    trip->endCity = start;
    car->GetSceneObject().GetTransform().SetPosition(start->GetSceneObject().GetTransform().Position());
    // Drawn once per car and reused after each trip and each failed search, which gives every car
    // its own rhythm.
    trip->pause = engine::Random::Range(0.5f, 2.0f);
    engine::TaskLifePtr life = StartRoutine(TripCycle(carRef, trip));
    // Ties the endless cycle to the entity, so it stops when the entity's subscriptions are
    // disposed.
    AddToEntityDisposable(entity, engine::Disposable::Create([self, life] {
                              if (ESCarBehaviour* system = self.Get()) system->StopRoutine(life);
                          }));
}

// A false result leaves endCity unchanged, so the car waits where it is and the next call searches
// from the same city. On success the ends, duration, offsets and segment count are ready for
// GrowRoad, Drive and Pay.
bool ESCarBehaviour::ChooseRoute(CCar& car, Trip& trip) {
    // Blanks the dashes of the last trip before GrowRoad starts to overwrite the buffer they are
    // drawn from.
    if (engine::LineRenderer* dash = car.DashLine.Get()) dash->SetPositionCount(0);
    trip.startCity = trip.endCity;
    CCity* from = trip.startCity.Get();
    if (!from || from->NeighbourCities.empty()) return false;
    const int count = static_cast<int>(from->NeighbourCities.size());
    // A random starting point followed by a walk that wraps round: with 4 neighbours and index 2,
    // the order tried is 2, 3, 0, 1.
    int index = engine::Random::Range(0, count);
    CCity* to = nullptr;
    // At most one pass over the neighbours: a city without a reachable one is waited at.
    for (int tried = 0; tried < count && !to; ++tried, index = (index + 1) % count) {
        CCity* candidate = from->NeighbourCities[static_cast<std::size_t>(index)].Get();
        if (candidate && candidate->Reachable()) to = candidate;
    }
    if (!to || from->RoadCurveOffsets.empty() || to->RoadCurveOffsets.empty()) return false;
    trip.endCity = to;
    trip.startPos = from->GetSceneObject().GetTransform().Position();
    trip.endPos = to->GetSceneObject().GetTransform().Position();
    trip.length = engine::Vector3::Distance(trip.startPos, trip.endPos);
    const MConfig* config = _mConfig.Get();
    const CoreConfig* core = config ? config->Core() : nullptr;
    // A missing or non-positive speed becomes 1, which keeps the duration finite. Without
    // configuration the bend is 0, both control points fall on the ends, and the road is straight.
    const float speed = core && core->CarSpeed > 0 ? core->CarSpeed : 1.0f;
    const float bend = core ? core->CurveMultiplier : 0.0f;
    trip.duration = trip.length / speed;
    mySpeednums->nums = trip.duration;
    const engine::Vector2 d{trip.endPos.x - trip.startPos.x, trip.endPos.y - trip.startPos.y};
    // The start offset should point along the trip and the end offset back against it, so that the
    // car leaves and arrives moving forward. DrawOffset may still return one with the other sign.
    const engine::Vector2 so = DrawOffset(from->RoadCurveOffsets, d, true);
    const engine::Vector2 eo = DrawOffset(to->RoadCurveOffsets, d, false);
    // Scaling by length bends short and long roads in the same proportion: 10 units at a
    // multiplier of 0.3 stretch a unit direction to 3 units.
    trip.startOffset = engine::Vector3{so.x, so.y, 0} * (trip.length * bend);
    trip.endOffset = engine::Vector3{eo.x, eo.y, 0} * (trip.length * bend);
    trip.segments = SegmentsFor(trip.length);
    trip.startUp = UpOf(car.GetSceneObject());
    // The direction of the curve's first twentieth stands in for its starting tangent; the car
    // turns towards it while the road grows.
    trip.targetUp = trip.PointAt(0.05f) - trip.startPos;
    return true;
}

void ESCarBehaviour::GrowRoad(CCar& car, Trip& trip, float t) {
    auto& points = *trip.roadPositions;
    // At least 1, so that a road too short for a segment does not divide by zero.
    const int segments = std::max(trip.segments, 1);
    // The last step may pass t = 1; the buffer bounds the overshoot.
    const int k = std::clamp(static_cast<int>(static_cast<float>(segments) * t), 0, RoadBufferSize - 1);
    // Fills the buffer from the start city outwards: with 20 segments and t = 0.5, points 0 to 10
    // cover the first half of the curve.
    for (int i = 0; i <= k; ++i)
        points[static_cast<std::size_t>(i)] = trip.PointAt(float(i) / float(segments));
    engine::LineRenderer* road = car.RoadLine.Get();
    if (road) {
        road->SetPositionCount(k);
        // Narrows from 0.2 to 0.1 as the road grows; the clamp keeps a step past t = 1 from making
        // it thinner still.
        const float width = 0.2f - 0.1f * std::clamp(t, 0.0f, 1.0f);
        road->SetWidth(width, width);
    }
    const engine::Quaternion from = FacingUp(trip.startUp), to = FacingUp(trip.targetUp);
    car.GetSceneObject().GetTransform().SetRotation(engine::Quaternion::Slerp(from, to, t));
    // The finished road is stored again in reverse, with the destination at index 0 and the start
    // city at the last index. Drive shortens the lines by lowering their counts, which cuts from
    // the back of the buffer, so the stretch behind the car disappears first. In the original
    // order the stretch ahead would go.
    if (t >= 1) {
        for (int i = 0; i <= trip.segments; ++i)
            points[static_cast<std::size_t>(trip.segments - i)] = trip.PointAt(float(i) / float(segments));
        if (road) road->SetPositionCount(trip.segments + 1);
        if (engine::LineRenderer* dash = car.DashLine.Get()) dash->SetPositionCount(trip.segments + 1);
    }
}

void ESCarBehaviour::Drive(CCar& car, Trip& trip, float t) {
    const engine::Vector3 p = trip.PointAt(t);
    engine::Transform& transform = car.GetSceneObject().GetTransform();
    transform.SetPosition(p);
    // Positions are compared in whole thousandths, so 1.2341 and 1.2344 count as the same. The car
    // then keeps its rotation; without this test a standstill would reach FacingUp as a zero
    // direction and snap the car upright.
    auto milli = [](float v) { return static_cast<long>(v * 1000.0f); };
    if (milli(p.x) != milli(trip.oldPos.x) || milli(p.y) != milli(trip.oldPos.y) ||
        milli(p.z) != milli(trip.oldPos.z))
        transform.SetRotation(FacingUp(p - trip.oldPos));
    trip.oldPos = p;
    // Keeps the points from the destination back to the car: with 10 segments and t = 0.3, 7
    // segments remain and 8 points are drawn.
    if (engine::LineRenderer* road = car.RoadLine.Get())
        road->SetPositionCount(std::max(0, RoundHalfToEven((1 - t) * float(trip.segments)) + 1));
    // The dashes follow _dotsFadeCurve and not the car, and the product is cut, not rounded: a
    // curve value of 0.55 over 10 segments gives 5, plus 1.
    if (engine::LineRenderer* dash = car.DashLine.Get())
        dash->SetPositionCount(static_cast<int>(_dotsFadeCurve.Evaluate(t) * float(trip.segments)) + 1);
}

void ESCarBehaviour::Pay(CCar& car, const Trip& trip) {
    MData* data = _mData.Get();
    if (!data) return;
    // Reads the grade and the income per car at payment time, so an upgrade made during the trip
    // already counts, while the duration is the one fixed by ChooseRoute.
    const mpz_class income = TripIncome(trip.duration, data->CarIncome.Value(), car.Grade().Value());
    data->Money = data->Money.Value() + income;
    data->SetAllMoney(data->AllMoney() + income);
    const engine::Vector3 at = car.GetSceneObject().GetTransform().Position();
    // A shift of up to half a unit each way keeps the labels of cars arriving at one city from
    // piling up on a single spot.
    const float r1 = engine::Random::Range(-0.5f, 0.5f), r2 = engine::Random::Range(-0.5f, 0.5f);
    const engine::Vector3 labelAt{at.x - r1, at.y - r2, at.z};
    // The label is optional: the money is already booked, and the city is told below even when no
    // label appears.
    if (_incomeTextPrefab)
        if (engine::Transform* label =
                Pool::Spawn(_incomeTextPrefab, labelAt, engine::Quaternion::Identity()))
            if (CIncomeText* text = label->Owner().GetComponent<CIncomeText>())
                text->OnSpawnData = IncomeSpawnData{income, labelAt};
    if (CCity* city = trip.endCity.Get()) city->OnCoinReceived.Execute();
}

engine::Routine ESCarBehaviour::TripCycle(engine::Ref<CCar> carRef, std::shared_ptr<Trip> trip) {
    co_await engine::NextFrame();
    while (true) {
        CCar* car = carRef.Get();
        if (!car) co_return;
        if (!ChooseRoute(*car, *trip)) {
            // No reachable neighbour: wait here and try again at the next trip start.
            co_await quillon::CorCol::Delay(trip->pause);
            continue;
        }
        engine::Ref<ESCarBehaviour> self = this;
        // The callback runs over many frames, so it captures Refs and the shared trip instead of
        // the raw pointer; once the car or the system is gone it does nothing.
        quillon::CorCol::ValueUpdate grow = [self, carRef, trip](float t) {
            if (ESCarBehaviour* s = self.Get())
                if (CCar* c = carRef.Get()) s->GrowRoad(*c, *trip, t);
        };
        // Must finish before the drive starts, because GrowRoad's step at t >= 1 reverses the
        // points and Drive counts on that order.
        co_await quillon::CorCol::LerpValue01(RoadGrowthSeconds, grow, nullptr);
        quillon::CorCol::ValueUpdate drive = [self, carRef, trip](float t) {
            if (ESCarBehaviour* s = self.Get())
                if (CCar* c = carRef.Get()) s->Drive(*c, *trip, t);
        };
        co_await quillon::CorCol::LerpValueTest(mySpeednums, drive, nullptr);
        co_await quillon::CorCol::Delay(trip->pause);
        // The pointer from the top of the loop may be stale after these waits. Payment follows the
        // pause, so a car removed before then earns nothing for the trip.
        car = carRef.Get();
        if (!car) co_return;
        Pay(*car, *trip);
    }
}

}  // namespace tarnwick
