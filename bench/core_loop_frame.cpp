// The main screen of a mid-game save: 200 cars on twelve opened areas, the map camera, the HUD
// and the money layer, with a tap on the map every tenth frame so coins are in flight. One
// simulation frame without drawing (goal 0.25 ms) and one full frame drawn by the software
// renderer at 720x1280 (goal 5 ms).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "framework/ecs/EcsWorld.h"
#include "game/app/managers/MData.h"
#include "scenes/main/MainScene.h"

using namespace engine;

namespace {

constexpr int Cars = 200;
constexpr int OpenedAreas = 12;

struct MidGame {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("richmerge-midgame-" + std::to_string(::getpid()));
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Engine> engine;
    long frame = 0;

    MidGame() {
        Log::SetStderr(false);
        Log::SetEnabled(false);
        std::filesystem::create_directories(dir);
        store = PrefStore::Open(dir / "prefs.db");
        for (int i = 0; i < Cars; ++i) store->SetInt(tarnwick::MData::CarSlotKey(i), i % 6);
        store->SetInt("AreasOpened", OpenedAreas);
        store->SetString("Money", "123456789012");
        store->SetInt("MyChatGuide", 1);
        store->SetInt("MyTouchAddCarGuide", 1);
        PlayerPrefs::Install(store.get());
        engine = std::make_unique<Engine>(std::make_unique<ManualClock>());
        quillon::EcsWorld::Instance();
        scenes::BuildMainScene(engine->Scenes().ActiveScene(), RICH_ASSET_DIR);
        // Every car is shown 0.3 s after the one before it; then the start glide ends.
        engine->Step(220, 0.3);
        engine->Step(180, 1.0 / 60.0);
    }
    ~MidGame() {
        engine.reset();
        PlayerPrefs::Install(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
        Log::SetEnabled(true);
        Log::SetStderr(true);
    }
    // One frame of play: a tap in the middle of the map every tenth frame.
    void Frame() {
        if (frame++ % 10 == 0) Input::InjectClick({360, 700});
        engine->Step(1, 1.0 / 60.0);
    }
};

void BM_MidGameSimulationFrame(benchmark::State& state) {
    MidGame game;
    for (auto _ : state) game.Frame();
}

void BM_MidGameSoftwareFrame(benchmark::State& state) {
    MidGame game;
    auto backend = RenderBackend::Create({true, 720, 1280, "bench"});
    if (!backend) {
        state.SkipWithError("no backend");
        return;
    }
    SceneRenderer renderer(*backend);
    for (auto _ : state) {
        game.Frame();
        backend->BeginFrame(0, 0, 0);
        renderer.Render();
        backend->Present();
    }
}

}  // namespace

BENCHMARK(BM_MidGameSimulationFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidGameSoftwareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
