// The headless start of the game through its boot: the shell, the loading scene and the loader's
// switch, to the first frame of "MainScene" drawn; goal < 100 ms. The process's peak memory is
// reported as peak_rss_mb; goal < 60 MB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "scenes/Scenes.h"

namespace {

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_BootToFirstFrameOfMainScene(benchmark::State& state) {
    engine::Log::SetStderr(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "bootbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temp folder");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(std::filesystem::path(pattern) / "prefs.sqlite");
        state.ResumeTiming();
        engine::CommandLine line;
        line.headless = true;
        line.timeStep = 1.0 / 60.0;
        line.dataDir = pattern;
        engine::Application app(line);
        if (!app.Start()) {
            state.SkipWithError("the shell did not start");
            break;
        }
        scenes::RegisterScenes(app, RICH_ASSET_DIR);
        engine::Engine& engine = app.GetEngine();
        int frames = 0;
        while (engine.Scenes().ActiveScene().Name() != scenes::MainSceneName && frames < 600) {
            engine.Manual()->Advance(1.0 / 60.0);
            engine.Frame();
            ++frames;
        }
        engine.Manual()->Advance(1.0 / 60.0);
        engine.Frame();  // the first frame of the game scene, drawn
        state.counters["frames"] = frames + 1;
    }
    std::filesystem::remove_all(pattern);
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_BootToFirstFrameOfMainScene)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
