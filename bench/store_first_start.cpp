// The store's part of a start, on the file system of the temp folder (where the user's data
// folder lives too). Goal: the first start from an empty data folder within 1.5x a later start.
// Also measured, so that no cost hides in a later step: the first save of the first run (which
// writes the new file) against the first save of a later run, and a whole short session of each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace {

// About what a first session leaves: counters, flags, a few records.
constexpr int kSessionKeys = 40;

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefstart-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    std::filesystem::path File() const { return _path / "prefs.db"; }

private:
    std::filesystem::path _path;
};

void ReadAtStart(const engine::PrefStore& store) {
    benchmark::DoNotOptimize(store.GetInt("save.key.0", 0));
    benchmark::DoNotOptimize(store.GetString("save.key.2", ""));
}

void PlaySession(engine::PrefStore& store, int round) {
    for (int k = 0; k < kSessionKeys; ++k) {
        const std::string key = "save.key." + std::to_string(k);
        if (k % 2 == 0)
            store.SetInt(key, round * kSessionKeys + k);
        else
            store.SetString(key,
                            "{\"id\":" + std::to_string(k) + ",\"round\":" + std::to_string(round) + "}");
    }
}

// A data folder that a first session has saved into and left.
std::unique_ptr<BenchDir> PlayedFolder() {
    auto dir = std::make_unique<BenchDir>();
    auto store = engine::PrefStore::Open(dir->File());
    PlaySession(*store, 0);
    store->Save();
    return dir;
}

void BM_StartFirst(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<BenchDir>();
        state.ResumeTiming();
        auto store = engine::PrefStore::Open(dir->File());
        ReadAtStart(*store);
        state.PauseTiming();
        store.reset();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartFirst)->Unit(benchmark::kMicrosecond);

void BM_StartLater(benchmark::State& state) {
    auto dir = PlayedFolder();
    for (auto _ : state) {
        auto store = engine::PrefStore::Open(dir->File());
        ReadAtStart(*store);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartLater)->Unit(benchmark::kMicrosecond);

void BM_FirstSaveOfFirstRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<BenchDir>();
        auto store = engine::PrefStore::Open(dir->File());
        PlaySession(*store, 1);
        state.ResumeTiming();
        if (!store->Save()) state.SkipWithError("Save failed");
        state.PauseTiming();
        store.reset();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSaveOfFirstRun)->Unit(benchmark::kMicrosecond);

void BM_FirstSaveOfLaterRun(benchmark::State& state) {
    auto dir = PlayedFolder();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = engine::PrefStore::Open(dir->File());
        PlaySession(*store, round++);
        state.ResumeTiming();
        if (!store->Save()) state.SkipWithError("Save failed");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSaveOfLaterRun)->Unit(benchmark::kMicrosecond);

// Open, play, save, quit: everything the store costs in one short run.
void BM_SessionFirst(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<BenchDir>();
        state.ResumeTiming();
        {
            auto store = engine::PrefStore::Open(dir->File());
            PlaySession(*store, 1);
            if (!store->Save()) state.SkipWithError("Save failed");
        }
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SessionFirst)->Unit(benchmark::kMicrosecond);

void BM_SessionLater(benchmark::State& state) {
    auto dir = PlayedFolder();
    int round = 1;
    for (auto _ : state) {
        auto store = engine::PrefStore::Open(dir->File());
        PlaySession(*store, round++);
        if (!store->Save()) state.SkipWithError("Save failed");
        store.reset();
    }
}
BENCHMARK(BM_SessionLater)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
