// Destroying N entities in one frame: each is a scene object with an entity and three components,
// a member of the archetypes of three entity systems, either a root of the scene or one child of
// a shared parent. The figure is the frame that destroys them, from the Destroy calls to the end
// of the frame; it should grow linearly with N (run with 1x, 4x and 16x the base count).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/ecs/EcsWorld.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/OnEntitySystem.h"

namespace {

struct CPos : quillon::EntityComponent<CPos> {
    float x = 0, y = 0;
};
struct CVel : quillon::EntityComponent<CVel> {
    float x = 1, y = 1;
};
struct CTag : quillon::EntityComponent<CTag> {};

class ESMoving : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESMoving, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CPos, CVel>(); }
};
class ESTagged : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESTagged, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CTag>(); }
};
class ESAll : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESAll, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CPos, CVel, CTag>(); }
};

// One timed destruction of `count` entities per iteration; the world is built again, untimed,
// before each.
void RunDestruction(benchmark::State& state, bool underOneParent) {
    engine::Log::SetStderr(false);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
        quillon::EcsWorld::Instance();
        auto* systems = engine::SceneObject::Create("systems");
        systems->AddComponent<ESMoving>();
        systems->AddComponent<ESTagged>();
        systems->AddComponent<ESAll>();
        engine::SceneObject* parent = underOneParent ? engine::SceneObject::Create("parent") : nullptr;
        std::vector<engine::SceneObject*> objects;
        objects.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto* object = engine::SceneObject::Create("car");
            if (parent) object->SetParent(parent);
            object->AddComponent<CPos>();
            object->AddComponent<CVel>();
            object->AddComponent<CTag>();
            objects.push_back(object);
        }
        engine->Step(2, 0.01);  // every entity registered and delivered
        state.ResumeTiming();

        for (auto* object : objects) engine::SceneObject::Destroy(object);
        engine->Step(1, 0.01);

        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_DestroyRootEntities(benchmark::State& state) {
    RunDestruction(state, false);
}
void BM_DestroyChildEntities(benchmark::State& state) {
    RunDestruction(state, true);
}
BENCHMARK(BM_DestroyRootEntities)
    ->Arg(512)
    ->Arg(2048)
    ->Arg(8192)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_DestroyChildEntities)
    ->Arg(512)
    ->Arg(2048)
    ->Arg(8192)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
