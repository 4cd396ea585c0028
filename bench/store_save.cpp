// Preference store figures, on the file system of the temp folder (where the user's data folder
// lives too): Save() of 600 changed keys, goal <= 3 ms; Open of a store of 600 keys, goal <= 3 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace {

constexpr int kKeys = 600;

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefbench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    std::filesystem::path File() const { return _path / "prefs.db"; }

private:
    std::filesystem::path _path;
};

// A mix like the game's: counters, levels as floats, and records as JSON-ish text.
void Fill(engine::PrefStore& store, int round) {
    for (int k = 0; k < kKeys; ++k) {
        std::string key = "save.key." + std::to_string(k);
        switch (k % 3) {
            case 0:
                store.SetInt(key, round * kKeys + k);
                break;
            case 1:
                store.SetFloat(key, static_cast<float>(round) + 0.5f * static_cast<float>(k));
                break;
            default:
                store.SetString(key, "{\"id\":" + std::to_string(k) + ",\"round\":" + std::to_string(round) +
                                         ",\"name\":\"car level record\"}");
        }
    }
}

void BM_Save600ChangedKeys(benchmark::State& state) {
    BenchDir dir;
    auto store = engine::PrefStore::Open(dir.File());
    Fill(*store, 0);
    store->Save();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Fill(*store, round++);
        state.ResumeTiming();
        if (!store->Save()) state.SkipWithError("Save failed");
    }
}
BENCHMARK(BM_Save600ChangedKeys)->Unit(benchmark::kMillisecond);

void BM_Open600Keys(benchmark::State& state) {
    BenchDir dir;
    {
        auto store = engine::PrefStore::Open(dir.File());
        Fill(*store, 0);
        store->Save();
    }
    for (auto _ : state) {
        auto store = engine::PrefStore::Open(dir.File());
        benchmark::DoNotOptimize(store->GetInt("save.key.0", 0));
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open600Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
