// The renderer alone on a synthetic scene, not a screen of the game: 512 sprites of 64x64 and
// 200 labels at 720x1280, the software renderer on an off-screen surface and SDL's default
// renderer in a window (needs a display; run under Xvfb). The "changing" runs give every label
// a new amount each frame, as a money counter does. The game's own screens, their goals and
// their anchors are bench_real_screens and bench/window_cpu.sh.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

using namespace engine;

namespace {

// The colours are computed to fit a byte: at k = 7 red is 215 and green is 60, and blue ends at
// 252 for x = 63. With more sprites, red would wrap from k = 9, where it reaches 265.
std::vector<SpritePtr> MakeSprites() {
    std::vector<SpritePtr> sprites;
    for (int k = 0; k < 8; ++k) {
        std::vector<std::uint8_t> px(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                std::uint8_t* p = &px[std::size_t(y * 64 + x) * 4];
                // A disc of radius 30 around (32, 32). The test is strict, so on the middle row x
                // = 2 (900 < 900) is still transparent and x = 3 is the first opaque pixel.
                const bool inside = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30;
                p[0] = std::uint8_t(40 + k * 25);
                p[1] = std::uint8_t(200 - k * 20);
                p[2] = std::uint8_t(x * 4);
                p[3] = inside ? 255 : 0;
            }
        // 64 pixels per unit: with an orthographic size of 10 over 1280 pixels a sprite is drawn at 64 x 64.
        sprites.push_back(Sprite::FromRGBA(64, 64, px, 64));
    }
    return sprites;
}

// For i = 3 and frame = 2, n is 111 + 26 = 137 and the text starts with "1.37". One frame adds 13
// modulo 100000, so a label never gets the same text twice in a row.
std::string Amount(int i, std::int64_t frame) {
    const std::int64_t n = (i * 37 + frame * 13) % 100000;
    return std::to_string(n / 100) + "." + std::to_string(n % 100) + "万元/秒";
}

// The returned pointers do not own the labels. The caller uses them to change the texts while the
// engine is alive.
std::vector<Label*> BuildScene(const std::vector<SpritePtr>& sprites) {
    SceneObject* cam = SceneObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetOrthographicSize(10);
    for (int i = 0; i < 512; ++i) {
        SceneObject* o = SceneObject::Create("car");
        // Every sprite in view: 16 columns across the camera's 11.25 units, 32 rows.
        o->GetTransform().SetPosition(
            {float(i % 16) * 0.65f - 4.9f + 0.2f * float((i / 16) % 2), float(i / 16) * 0.6f - 9.5f, 0});
        auto* sr = o->AddComponent<SpriteRenderer>();
        // With eight sprites and 16 columns, neighbours in a row have different pictures, while a
        // column repeats one picture all the way up.
        sr->SetSprite(sprites[std::size_t(i) % sprites.size()]);
        sr->SetSortingOrder(i / 16);
    }
    SceneObject* canvas = CreateCanvas("Canvas");
    std::vector<Label*> labels;
    for (int i = 0; i < 200; ++i) {
        // Four columns by fifty rows: x runs from -255 to 255 and y from -600 to 576. Columns 170
        // apart leave a gap of 10 beside the 160 width, and rows 24 apart touch without
        // overlapping.
        SceneObject* o =
            CreateUIObject("label", canvas, {float(i % 4) * 170 - 255, float(i / 4) * 24 - 600}, {160, 24});
        auto* label = o->AddComponent<Label>();
        label->SetFontSize(20);
        label->SetText(Amount(i, 0));
        label->SetColor(Color(1, 1, 1, 1));
        labels.push_back(label);
    }
    return labels;
}

// Everything outside the state loop is setup and is not timed. The library may call a benchmark
// several times to settle its iteration count, and each call builds the scene afresh.
void RenderFrames(benchmark::State& state, bool headless, bool changing) {
    Log::SetStderr(false);
    if (!headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // SkipWithError only marks the run as failed, so the return is needed to leave the
        // function.
        state.SkipWithError("no display");
        return;
    }
    {
        // The inner block ends before SDL's video subsystem is shut down, so the window and
        // renderer are released first. Within it, the SceneRenderer is declared after the backend
        // it refers to and is therefore destroyed before it.
        auto backend = RenderBackend::Create({headless, 720, 1280, "bench"});
        if (!backend) {
            state.SkipWithError("no backend");
            return;
        }
        Engine engine(std::make_unique<ManualClock>());
        auto sprites = MakeSprites();
        const std::vector<Label*> labels = BuildScene(sprites);
        std::int64_t frame = 0;
        auto change = [&] {
            ++frame;
            if (!changing) return;
            for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(Amount(int(i), frame));
        };
        // The engine is stepped here and not in the loops below, so the figure covers drawing and
        // text changes but no simulation.
        engine.Step();
        SceneRenderer renderer(*backend);
        // Three untimed frames take the first-use costs, such as making textures, out of the
        // figure.
        for (int warm = 0; warm < 3; ++warm) {
            change();
            backend->BeginFrame(0, 0, 0);
            renderer.Render();
            backend->Present();
        }
        for (auto _ : state) {
            // Inside the timed loop, so the changing runs also pay for setting 200 texts.
            change();
            backend->BeginFrame(0, 0, 0);
            renderer.Render();
            backend->Present();
        }
        // SDL picks the window's renderer itself, so its name goes beside the figure to show what
        // was measured.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(backend->Renderer(), &info);
        const RenderStats stats = renderer.Stats();
        state.SetLabel(std::string(info.name) + " draws=" + std::to_string(stats.drawCalls) + " textures=" +
                       std::to_string(stats.textures) + " culled=" + std::to_string(stats.spritesCulled));
    }
    if (!headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::SetStderr(true);
}

void BM_FrameSoftware(benchmark::State& state) {
    RenderFrames(state, true, false);
}
void BM_FrameSoftwareChangingTexts(benchmark::State& state) {
    RenderFrames(state, true, true);
}
void BM_FrameWindow(benchmark::State& state) {
    RenderFrames(state, false, false);
}
void BM_FrameWindowChangingTexts(benchmark::State& state) {
    RenderFrames(state, false, true);
}

}  // namespace

BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSoftwareChangingTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWindowChangingTexts)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
