// One frame with 10,000 idle behaviours (goal: at most 0.5 ms).
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

// Overrides nothing, so the figure is the engine's own cost of carrying a behaviour.
class Idle : public engine::Behaviour {};

void BM_FrameWith10000IdleBehaviours(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("idle")->AddComponent<Idle>();
    // Two untimed frames take the first-frame work of the new behaviours out of the figure.
    engine.Step(2);
    for (auto _ : state) engine.Step(1, 1.0 / 60.0);
}
BENCHMARK(BM_FrameWith10000IdleBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
