// One pointer move across a scratch surface of a card's cover (580 x 520 pixels, brush radius
// 34): the stroke since the last sample is erased and the erased fraction updated on the grid.
// Goal: at most 0.1 ms a move, so scratching holds 60 frames a second with time to spare. The
// second figure adds what a frame then costs to draw the edited cover in the software backend.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScratchSurface.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIGraphics.h"

namespace {

constexpr float kStep = 24;  // a brisk finger at 60 frames a second

engine::ScratchSurface* BuildCover() {
    engine::SceneObject* canvas = engine::CreateCanvas("Canvas");
    engine::SceneObject* o = engine::CreateUIObject("cover", canvas, {0, 0}, {580, 520});
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.7f, 0.7f, 0.75f, 1));
    auto* surface = o->AddComponent<engine::ScratchSurface>();
    surface->SetBrushRadius(34);
    surface->CoverImage(*image);
    engine::CollectUIGraphics();
    return surface;
}

// Zigzags over the cover (x 70..650, y 380..900 on screen), a new cover whenever it is used up.
class Finger {
public:
    explicit Finger(engine::ScratchSurface& s) : _surface(s) {}
    void Move(benchmark::State& state) {
        engine::Vector2 next{_at.x + _dir * kStep, _at.y};
        if (next.x > 650 || next.x < 70) {
            _dir = -_dir;
            next = {_at.x, _at.y - kStep};
            if (next.y < 380) next.y = 900;
        }
        _surface.ScratchAlong(_at, next);
        _at = next;
        if (_surface.Progress() > 0.9f) {
            state.PauseTiming();
            _surface.SetCover(nullptr, 580, 520);
            state.ResumeTiming();
        }
    }

private:
    engine::ScratchSurface& _surface;
    engine::Vector2 _at{70, 900};
    float _dir = 1;
};

void BM_ScratchMove(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::ScratchSurface* surface = BuildCover();
    Finger finger(*surface);
    for (auto _ : state) finger.Move(state);
}
BENCHMARK(BM_ScratchMove)->Unit(benchmark::kMicrosecond);

void BM_ScratchMoveAndSoftwareFrame(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    auto backend = engine::RenderBackend::Create({true, 720, 1280, ""});
    engine::SceneRenderer renderer(*backend);
    engine::ScratchSurface* surface = BuildCover();
    Finger finger(*surface);
    for (auto _ : state) {
        finger.Move(state);
        backend->BeginFrame(0, 0, 0);
        renderer.Render();
    }
}
BENCHMARK(BM_ScratchMoveAndSoftwareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
