// One frame of UI input: eight pointer moves over a canvas of N buttons laid out by a grid
// group (the moves take one picture of the UI for the frame), and an idle frame of the same UI
// (the layout pass checks its groups' signatures and rebuilds nothing).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace {

void BuildButtons(int count) {
    engine::SceneObject* canvas = engine::CreateCanvas("Canvas");
    engine::SceneObject* grid = engine::CreateUIObject("grid", canvas);
    engine::RectTransform::Of(*grid).Stretch();
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({20, 20});
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* b = engine::CreateUIObject("b", grid);
        b->AddComponent<engine::Image>();
        b->AddComponent<engine::Button>();
    }
}

void BM_EightPointerMovesOverNButtons(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    BuildButtons(int(state.range(0)));
    engine.Step(2);
    float x = 0;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) engine::Input::InjectPointerMove({x = x > 700 ? 0 : x + 7, 600});
        engine.Step(1, 1.0 / 60.0);
    }
}
BENCHMARK(BM_EightPointerMovesOverNButtons)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameOverNButtons(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    BuildButtons(int(state.range(0)));
    engine.Step(2);
    for (auto _ : state) engine.Step(1, 1.0 / 60.0);
}
BENCHMARK(BM_IdleFrameOverNButtons)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
