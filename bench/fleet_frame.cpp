// The fleet on the real map: 512 driving cars with their income labels on every opened area.
// One simulation frame without drawing, and one full frame drawn by the software renderer at
// 720x1280 (goals: 0.25 ms and 5 ms).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "framework/ecs/EcsWorld.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "scenes/main/MainScene.h"

using namespace engine;

namespace {

struct Fleet {
    // The process id in the name keeps runs at the same time out of each other's save.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("richmerge-fleet-" + std::to_string(::getpid()));
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Engine> engine;

    // The save is filled and installed before the engine and the scene exist, so the values are
    // already in PlayerPrefs while the scene is built.
    Fleet() {
        Log::SetStderr(false);
        Log::SetEnabled(false);
        std::filesystem::create_directories(dir);
        store = PrefStore::Open(dir / "prefs.db");
        // Spreads the values 0 to 7 evenly over the slots; slot 9, for example, gets 1.
        for (int i = 0; i < tarnwick::MData::CarSlotCount; ++i)
            store->SetInt(tarnwick::MData::CarSlotKey(i), i % 8);
        store->SetInt("AreasOpened", 34);
        PlayerPrefs::Install(store.get());
        engine = std::make_unique<Engine>(std::make_unique<ManualClock>());
        quillon::EcsWorld::Instance();
        scenes::BuildMainScene(engine->Scenes().ActiveScene(), RICH_ASSET_DIR);
        // Every car is shown 0.3 s after the one before it.
        engine->Step(560, 0.3);
        // The long steps above cover 560 x 0.3 = 168 s, more than the 153.6 s that 512 cars need.
        // These add two seconds at the step the benchmarks use.
        engine->Step(120, 1.0 / 60.0);
    }
    ~Fleet() {
        // The order matters: the engine goes while its store is still installed, PlayerPrefs lets
        // go of the pointer before the store is freed, and the folder is removed once the store is
        // gone.
        engine.reset();
        PlayerPrefs::Install(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
        Log::SetEnabled(true);
        Log::SetStderr(true);
    }
};

void BM_FleetSimulationFrame(benchmark::State& state) {
    Fleet fleet;
    for (auto _ : state) fleet.engine->Step(1, 1.0 / 60.0);
}

void BM_FleetSoftwareFrame(benchmark::State& state) {
    Fleet fleet;
    auto backend = RenderBackend::Create({true, 720, 1280, "bench"});
    if (!backend) {
        state.SkipWithError("no backend");
        return;
    }
    SceneRenderer renderer(*backend);
    for (auto _ : state) {
        // The same step as in BM_FleetSimulationFrame, so the difference between the two figures
        // is the cost of drawing.
        fleet.engine->Step(1, 1.0 / 60.0);
        backend->BeginFrame(0, 0, 0);
        renderer.Render();
        backend->Present();
    }
}

}  // namespace

BENCHMARK(BM_FleetSimulationFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetSoftwareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
