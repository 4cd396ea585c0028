// Memory over hours of play: the real game, headless on its fixed time step, plays a late save
// (the car cap of 143 cars, the whole map open, no panel shown) for 10 hours of game time. Prints
// the peak resident memory at 1 h and at 10 h, their ratio and the growth per hour, and the same
// as a "ROW" line of bench/run_real_screens.sh's table (the 1 h peak is the anchor).
// Goal: peak at 10 h <= 1.1 x peak at 1 h.
//
//   bench_memory_hours [HOURS=10] [TIME_STEP=0.1]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/Figures.h"
#include "bench/support/RealGame.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/app/managers/MData.h"
#include "scenes/Scenes.h"

namespace {

double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0;
}

constexpr int CapCars = 143;

void WriteLateSave(const std::filesystem::path& dir) {
    auto store = engine::PrefStore::Open(dir / "prefs.sqlite");
    // The car cap of the whole map: the most cars a player can have.
    for (int i = 0; i < CapCars; ++i) store->SetInt(tarnwick::MData::CarSlotKey(i), i % 8);
    store->SetInt("AllCarNums", CapCars);
    store->SetInt("AreasOpened", 34);
    store->SetInt("UnlocksBought", 32);
    store->SetInt("CarsBought", 600);
    store->SetInt("MergesBought", 200);
    store->SetInt("UpgradesBought", 300);
    store->SetString("Money", "1000000000000000");
    // Past the first-run chat, the first car hint and the sign-in: no panel opens by itself.
    store->SetInt("MyChatGuide", 1);
    store->SetInt("MyTouchAddCarGuide", 1);
    store->SetInt("TutorialStepsCompleted", 4);
    store->SetInt("MySignIn_CheckNums", 7);
    store->Save();
}

}  // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::atof(argv[1]) : 10.0;
    const double step = argc > 2 ? std::atof(argv[2]) : 0.1;
    if (hours < 1 || step <= 0 || step > 0.25) {
        std::fprintf(stderr, "usage: %s [HOURS>=1] [TIME_STEP in (0, 0.25]]\n", argv[0]);
        return 2;
    }
    engine::Log::SetStderr(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "memhours-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    WriteLateSave(pattern);

    const long framesPerHour = static_cast<long>(3600.0 / step + 0.5);
    const int lastHour = static_cast<int>(hours);
    double peakAtHour1 = 0, rssAtHour1 = 0, peakAtEnd = 0, rssAtEnd = 0;
    std::string wrong, drew;
    {
        engine::CommandLine line;
        line.headless = true;
        line.timeStep = step;
        line.frames = framesPerHour * lastHour;
        line.dataDir = pattern;
        engine::Application app(line);
        if (!app.Start()) return 1;
        scenes::RegisterScenes(app, RICH_ASSET_DIR);
        // The game runs as the executable does (its own loop, nothing drawn headless); this hook
        // only reads the process's memory at the end of every game hour.
        long frames = 0;
        std::printf("hour  peak_rss_mb  rss_mb\n");
        auto sample = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] {
            if (++frames % framesPerHour != 0) return;
            const long hour = frames / framesPerHour;
            const double peak = StatusMegabytes("VmHWM");
            const double rss = StatusMegabytes("VmRSS");
            std::printf("%4ld  %11.1f  %6.1f\n", hour, peak, rss);
            std::fflush(stdout);
            if (hour == 1) {
                peakAtHour1 = peak, rssAtHour1 = rss;
                // The screen the hours are played on is the one the figure names.
                wrong = bench::RealGame::Check(bench::Screen::MapOnly);
                drew = "headless play on the car-cap save, " + std::to_string(bench::RealGame::CarsOnMap()) +
                       " cars, " + std::to_string(bench::RealGame::AreasOpened()) + " areas, no panel open";
            }
            peakAtEnd = peak;
            rssAtEnd = rss;
        });
        app.Run();
    }
    const double ratio = peakAtHour1 > 0 ? peakAtEnd / peakAtHour1 : 0;
    const double growthPerHour = lastHour > 1 ? (rssAtEnd - rssAtHour1) / (lastHour - 1) : 0;
    std::printf("peak_rss_mb at 1 h: %.1f\npeak_rss_mb at %d h: %.1f\nratio: %.3f (goal <= 1.100)\n",
                peakAtHour1, lastHour, peakAtEnd, ratio);
    std::printf("growth per hour after the first: %.2f MB\n", growthPerHour);
    if (!wrong.empty()) {
        std::fprintf(stderr, "the screen played is not the one claimed: %s\n", wrong.c_str());
        std::filesystem::remove_all(pattern);
        return 1;
    }
    bench::PrintRow("peak memory after " + std::to_string(lastHour) + " h of game time", drew,
                    "the same save after 1 h", peakAtHour1, "<= 1.1x", {peakAtEnd, peakAtEnd, peakAtEnd},
                    "MB", 1);
    const int result = ratio <= 1.1 ? 0 : 3;
    std::filesystem::remove_all(pattern);
    engine::Log::SetStderr(true);
    return result;
}
