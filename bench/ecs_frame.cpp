// One frame of N entities under 5 entity systems, against the same work as a plain loop over
// a vector (the limit), for N = 512, 2,048 and 8,192. The systems keep their entities' component
// pointers as they are registered, the way hot systems are written.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/ecs/EcsWorld.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/OnEntitySystem.h"

namespace {

// The step in seconds that the shared work integrates with. It does not follow the 0.01 s given to
// the engine, so both sides compute with the same numbers.
constexpr float Dt = 1.0f / 60.0f;

struct CPos : quillon::EntityComponent<CPos> {
    float x = 0, y = 0;
};
// InitEntity overwrites these defaults, and those of the position and the target; only earned and
// arrivals really start from their initial 0.
struct CVel : quillon::EntityComponent<CVel> {
    float x = 1, y = 1;
};
struct CTrip : quillon::EntityComponent<CTrip> {
    float targetX = 10, targetY = 10, earned = 0;
    int arrivals = 0;
};

// The work of the five steps, shared by both sides so they do exactly the same.
template <typename T, typename P, typename V>
inline void Steer(const T& t, const P& p, V& v) {
    const float dx = t.targetX - p.x, dy = t.targetY - p.y;
    // The small addend keeps the divisions below finite: a car exactly on its target has dx = dy =
    // 0 and len = 0.001, so its pull is 0 instead of NaN.
    const float len = std::sqrt(dx * dx + dy * dy) + 1e-3f;
    // Keeps nine tenths of the old velocity and adds a tenth of a vector of length 5 towards the
    // target, so speed settles near 5 while the direction holds. With v.x = 1 and the target far
    // to the right, the result is 0.9 + 0.5 = 1.4.
    v.x = 0.9f * v.x + 0.1f * (dx / len) * 5.0f;
    v.y = 0.9f * v.y + 0.1f * (dy / len) * 5.0f;
}
template <typename P, typename V>
inline void Move(P& p, const V& v) {
    p.x += v.x * Dt;
    p.y += v.y * Dt;
}
template <typename T, typename P>
inline void Arrive(T& t, const P& p) {
    const float dx = t.targetX - p.x, dy = t.targetY - p.y;
    // Compares squared distances, which saves a root: 0.25 means closer than 0.5 units.
    if (dx * dx + dy * dy < 0.25f) {
        ++t.arrivals;
        t.targetX = -t.targetX;
        // Picks the next target by arithmetic alone, so every run repeats the same trips. fmod
        // keeps the sign of its first operand, so the result lies between -30 and 10: 4 gives 9.8
        // and then -0.2, while -10 gives -14 and then -24. That stays inside the bounds of Clamp,
        // so the target can be reached.
        t.targetY = std::fmod(t.targetY * 1.7f + 3.0f, 20.0f) - 10.0f;
    }
}
template <typename T, typename V>
inline void Pay(T& t, const V& v) {
    // Speed times Dt is the distance of this step, taken from the velocity that Steer has just
    // updated.
    t.earned += std::sqrt(v.x * v.x + v.y * v.y) * Dt;
}
template <typename P>
inline void Clamp(P& p) {
    p.x = std::fmin(std::fmax(p.x, -50.0f), 50.0f);
    p.y = std::fmin(std::fmax(p.y, -50.0f), 50.0f);
}

// Borrowed pointers to the components of one entity. They may be used only while that entity is
// registered, so its slot must go when it leaves.
struct Slot {
    CPos* pos;
    CVel* vel;
    CTrip* trip;
};

// Keeps the component pointers of its members for the frame's walk, and apart from them (the
// walk never reads it) which entity holds each slot, so a departure is a swap removal without a
// search.
class CachedSystem : public quillon::OnEntitySystem {
protected:
    // _slots and _holders have the same length and the same order, and _slotOf[_holders[i]] == i
    // for each i. Both handlers below must keep this.
    std::vector<Slot> _slots;
    std::vector<const quillon::Entity*> _holders;
    std::unordered_map<const quillon::Entity*, std::size_t> _slotOf;
    void OnEntityRegistered(quillon::Entity& e) override {
        // The size before the push is the index the new slot is about to get, so this line must
        // come first. The entity is expected to hold no slot yet.
        _slotOf[&e] = _slots.size();
        _slots.push_back({e.EComponent<CPos>(), e.EComponent<CVel>(), e.EComponent<CTrip>()});
        _holders.push_back(&e);
    }
    void OnEntityUnregistered(quillon::Entity& e) override {
        auto found = _slotOf.find(&e);
        // An entity without a slot is ignored.
        if (found == _slotOf.end()) return;
        const std::size_t slot = found->second;
        _slotOf.erase(found);
        // The last slot moves into the gap: with A, B, C and A leaving, C goes to index 0 and its
        // map entry changes from 2 to 0. If the leaver is itself last, the block must be skipped,
        // or it would put the entry just erased back into the map. The order of the slots changes,
        // which is harmless because each car's work touches only its own components.
        if (slot + 1 != _slots.size()) {
            _slots[slot] = _slots.back();
            _holders[slot] = _holders.back();
            _slotOf[_holders[slot]] = slot;
        }
        _slots.pop_back();
        _holders.pop_back();
    }
};

// Defines a system that runs Body once per slot, with the slot visible as `s`. The archetype asks
// for all three components, which is why the body dereferences the cached pointers without a null
// check.
#define BENCH_SYSTEM(Name, Order, Body)                                                  \
    class Name : public CachedSystem {                                                   \
        QUILLON_SYSTEM(Name, CachedSystem)                                               \
    public:                                                                              \
        static void Declare(quillon::SystemDeclaration& d) {                             \
            d.SystemExecutionOrder(Order).OnEntitiesWithComponents<CPos, CVel, CTrip>(); \
        }                                                                                \
                                                                                         \
    protected:                                                                           \
        void OnSystemUpdate() override {                                                 \
            for (Slot & s : _slots) Body;                                                \
        }                                                                                \
    };

// The order numbers 1 to 5 match the sequence of the loops in BM_PlainLoop. It matters because
// steps read earlier results: Move takes the steered velocity, Arrive the moved position.
BENCH_SYSTEM(ESSteer, 1, Steer(*s.trip, *s.pos, *s.vel))
BENCH_SYSTEM(ESMove, 2, Move(*s.pos, *s.vel))
BENCH_SYSTEM(ESArrive, 3, Arrive(*s.trip, *s.pos))
BENCH_SYSTEM(ESPay, 4, Pay(*s.trip, *s.vel))
BENCH_SYSTEM(ESClamp, 5, Clamp(*s.pos))

template <typename P, typename V, typename T>
void InitEntity(int i, P& p, V& v, T& t) {
    // Integer arithmetic on the index gives both sides identical, repeatable starts. For i = 40:
    // position (-8, -7), velocity (2, -2), target (-3, 10). From 2,048 cars on, the highest rows
    // start above y = 50 and are pulled back by Clamp.
    p.x = static_cast<float>(i % 32) - 16;
    p.y = static_cast<float>(i / 32) - 8;
    v.x = static_cast<float>(i % 7) - 3;
    v.y = static_cast<float>(i % 5) - 2;
    t.targetX = static_cast<float>((i * 7) % 21) - 10;
    t.targetY = static_cast<float>((i * 11) % 21) - 10;
}

// Same scene; with `withSystems` false the systems are disabled, which leaves the engine's own
// frame over the 4 N behaviours: the part of the figure that is not the ECS.
void RunEcsFrame(benchmark::State& state, bool withSystems) {
    const int count = static_cast<int>(state.range(0));
    engine::Log::SetStderr(false);
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    quillon::EcsWorld::Instance();
    auto* systems = engine::SceneObject::Create("systems");
    systems->AddComponent<ESSteer>();
    systems->AddComponent<ESMove>();
    systems->AddComponent<ESArrive>();
    systems->AddComponent<ESPay>();
    systems->AddComponent<ESClamp>();
    for (int i = 0; i < count; ++i) {
        auto* object = engine::SceneObject::Create("car");
        auto* p = object->AddComponent<CPos>();
        auto* v = object->AddComponent<CVel>();
        auto* t = object->AddComponent<CTrip>();
        InitEntity(i, *p, *v, *t);
    }
    engine.Step(2, 0.01);  // deliver the registrations
    // Done after the registrations, so both variants hold the same entities and differ only in
    // whether the systems run.
    if (!withSystems) quillon::EcsWorld::Instance()->DisableAllRegisteredSystems();
    for (auto _ : state) engine.Step(1, 0.01);  // under one physics step: the frame hooks only
    // Reads a result of the work so that it counts as used; this needs at least one entity.
    benchmark::DoNotOptimize(CTrip::GetAllComponents()[0]->earned);
}
void BM_EcsFrame(benchmark::State& state) {
    RunEcsFrame(state, true);
}
void BM_EngineFrameWithoutSystems(benchmark::State& state) {
    RunEcsFrame(state, false);
}
// The same three counts as BM_PlainLoop, so the figures can be compared size by size.
BENCHMARK(BM_EcsFrame)->Arg(512)->Arg(2048)->Arg(8192)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameWithoutSystems)->Arg(512)->Arg(2048)->Arg(8192)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    struct Pos {
        float x = 0, y = 0;
    };
    struct Vel {
        float x = 1, y = 1;
    };
    struct Trip {
        float targetX = 10, targetY = 10, earned = 0;
        int arrivals = 0;
    };
    struct Car {
        Pos pos;
        Vel vel;
        Trip trip;
    };
    // The cars lie side by side in one block, without the component base class or any pointer to
    // follow.
    std::vector<Car> cars(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Car& c = cars[static_cast<std::size_t>(i)];
        InitEntity(i, c.pos, c.vel, c.trip);
    }
    for (auto _ : state) {
        // Five separate passes, not one merged loop, because each system also walks all cars
        // before the next one starts.
        for (Car& c : cars) Steer(c.trip, c.pos, c.vel);
        for (Car& c : cars) Move(c.pos, c.vel);
        for (Car& c : cars) Arrive(c.trip, c.pos);
        for (Car& c : cars) Pay(c.trip, c.vel);
        for (Car& c : cars) Clamp(c.pos);
        // Makes the compiler treat memory as observed here, so the writes of one iteration cannot
        // be dropped or merged into the next.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(cars[0].trip.earned);
}
BENCHMARK(BM_PlainLoop)->Arg(512)->Arg(2048)->Arg(8192)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
