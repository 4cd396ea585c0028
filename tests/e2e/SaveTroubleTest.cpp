// The real game, headless on its fixed time step, booted over saves in trouble (made as real
// SQLite files) and over damaged game files: what it keeps, what it leaves on disk, and what the
// player reads on the loading screen and over the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "e2e/support/GameFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toast.h"
#include "game/app/core/AppCore.h"
#include "game/app/core/AppLoader.h"
#include "game/economy/firstrun/LoadingControl.h"
#include "game/economy/save/SaveNotice.h"
#include "scenes/Scenes.h"
#include "support/SaveFiles.h"

namespace {

constexpr double TimeStep = 0.05;

class SaveTroubleTest : public e2e::GameFixture {
protected:
    std::filesystem::path File() const { return dir / "prefs.sqlite"; }

    // A played save of 611 rows: a balance far above the start money, one car of grade 3, the
    // counters that agree with it, and other progress.
    void WritePlayedSave(const std::string& money) {
        auto store = engine::PrefStore::Open(File());
        store->SetString("Money", money);
        store->SetInt("MyAreaCode", 28);
        for (int i = 0; i < 512; ++i) store->SetInt("LevelOfCarNumber_" + std::to_string(i), i == 0 ? 3 : -1);
        store->SetInt("AllCarNums", 1);
        store->SetInt("CarsBought", 5);
        for (int i = 0; i < 95; ++i) store->SetInt("MyTask_" + std::to_string(i), i);
        ASSERT_TRUE(store->Save());
    }

    // Runs the game; `watch` sees the engine at the end of every frame with the game time.
    int Run(double seconds, std::function<void(engine::Engine&, double)> watch = nullptr,
            const std::filesystem::path& assets = RICH_ASSET_DIR) {
        e2e::RunOptions options;
        options.mainSceneOnly = false;
        assetDir = assets;
        long frame = 0;
        toastSeen.clear();
        initializedAt.reset();
        return GameFixture::Run(
            seconds,
            [&](engine::Engine& engine) {
                const double now = ++frame * TimeStep;
                if (!initializedAt && tarnwick::AppCore::AppInitialized().Value()) initializedAt = now;
                if (engine::Toast* toast = engine::Toast::Current())
                    if (toast->Showing() && (toastSeen.empty() || toastSeen.back() != toast->Text()))
                        toastSeen.push_back(toast->Text());
                if (watch) watch(engine, now);
            },
            options);
    }
    static std::string LoadingText(engine::Engine& engine) {
        auto* control = engine.Scenes().FindFirstActiveOfType<tarnwick::LoadingControl>();
        engine::Label* label = control ? control->_statusText.Get() : nullptr;
        return label ? label->Text() : "";
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            n += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
        return n;
    }

    std::vector<std::string> toastSeen;
    std::optional<double> initializedAt;
};

TEST_F(SaveTroubleTest, ABusySaveIsWaitedForOnTheLoadingScreenAndThenPlayedAndSaved) {
    WritePlayedSave("987654321");
    auto holder = std::make_unique<save_files::LockHolder>(File());
    std::vector<std::string> shownWhileLocked;
    engine::LogCapture log;
    ASSERT_EQ(Run(20,
                  [&](engine::Engine& engine, double now) {
                      if (now < 4.0) {
                          shownWhileLocked.push_back(LoadingText(engine));
                      } else if (holder) {
                          holder.reset();  // the other program lets go
                      }
                  }),
              0);
    // Nothing started while the save was held: the screen said why, every frame of it.
    ASSERT_FALSE(shownWhileLocked.empty());
    for (const std::string& text : shownWhileLocked) ASSERT_EQ(text, tarnwick::LoadingControl::SaveBusyText);
    ASSERT_TRUE(initializedAt);
    EXPECT_GT(*initializedAt, 4.0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "will not be saved"));
    // The player's save was played and written, not replaced by a fresh game.
    auto store = Store();
    EXPECT_GE(std::stoll(store->GetString("Money", "0")), 987654321);
    EXPECT_EQ(store->GetInt("LevelOfCarNumber_0", -1), 3);
    EXPECT_GT(store->GetInt("TotalPlaytime", 0), 0);
    EXPECT_EQ(Count("prefs.sqlite.corrupt-"), 0);
}

TEST_F(SaveTroubleTest, ADamagedPageKeepsWhatStillReadsAndThePlayerIsToldOnce) {
    WritePlayedSave("5000000");
    save_files::DamageOneLeafPage(File(), {"Money"});
    engine::LogCapture log;
    ASSERT_EQ(Run(12), 0);
    EXPECT_EQ(toastSeen, std::vector<std::string>{tarnwick::SaveNotice::SetAsideText});
    EXPECT_EQ(Count("prefs.sqlite.corrupt-"), 1);
    auto store = Store();
    // The balance came back, not the start money.
    EXPECT_GE(std::stoll(store->GetString("Money", "0")), 5000000);
    EXPECT_EQ(store->GetInt("MyAreaCode", -1), 28);
    // The damaged page held car slots, so the cars went as a group and the game began its own.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "丢弃全部车位"));
    int filled = 0;
    for (int i = 0; i < 512; ++i) filled += store->GetInt("LevelOfCarNumber_" + std::to_string(i), -1) >= 0;
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(store->GetInt("AllCarNums", -1), filled);
}

TEST_F(SaveTroubleTest, ASaveOfANewerVersionIsLeftInPlaceAndThePlayerIsTold) {
    WritePlayedSave("777777");
    save_files::RaiseSchemaVersion(File(), 2);
    const std::vector<char> before = save_files::ReadBytes(File());
    ASSERT_EQ(Run(12), 0);
    EXPECT_EQ(toastSeen, std::vector<std::string>{tarnwick::SaveNotice::NewerText});
    EXPECT_EQ(save_files::ReadBytes(File()), before);
    EXPECT_EQ(Count("prefs.sqlite.corrupt-"), 0);
}

TEST_F(SaveTroubleTest, ASaveThatCannotBeWrittenIsTold) {
    std::filesystem::create_directories(File());  // a folder where the save belongs
    ASSERT_EQ(Run(12), 0);
    EXPECT_EQ(toastSeen, std::vector<std::string>{tarnwick::SaveNotice::UnwritableText});
}

TEST_F(SaveTroubleTest, AForeignLogBesideTheSaveIsSetAsideAndTheSavePlayed) {
    WritePlayedSave("4242424");
    save_files::PutForeignLogBeside(File());
    ASSERT_EQ(Run(12), 0);
    EXPECT_TRUE(toastSeen.empty());
    EXPECT_EQ(Count("prefs.sqlite.corrupt-"), 0);
    EXPECT_EQ(Count("prefs.sqlite-wal.foreign-"), 1);
    auto store = Store();
    EXPECT_GE(std::stoll(store->GetString("Money", "0")), 4242424);
    EXPECT_EQ(store->GetInt("LevelOfCarNumber_0", -1), 3);
}

// Game files linked from the real assets, with one configuration asset replaced.
std::filesystem::path AssetsWithDamagedConfig(const std::filesystem::path& root, const std::string& config,
                                              const std::string& content) {
    namespace fs = std::filesystem;
    const fs::path real = RICH_ASSET_DIR;
    const fs::path copy = root / "assets";
    fs::create_directories(copy / "config");
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "config")
            fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "config"))
        if (entry.path().filename() != config)
            fs::create_symlink(entry.path(), copy / "config" / entry.path().filename());
    std::ofstream(copy / "config" / config) << content;
    return copy;
}

TEST_F(SaveTroubleTest, DamagedGameFilesAreSaidOnTheLoadingScreen) {
    struct Case {
        const char* what;
        const char* config;
        const char* content;
        const char* logged;
    };
    const Case cases[] = {
        {"core configuration that is not JSON", "core.json", "{", "core.json"},
        {"core configuration missing a field", "core.json", "{}", "core.json: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto assets = AssetsWithDamagedConfig(dir / "files", c.config, c.content);
        std::string shownAtEnd;
        engine::LogCapture log;
        // Long past every manager's time-out, after which the boot calls itself initialised.
        ASSERT_EQ(Run(
                      240,
                      [&](engine::Engine& engine, double) {
                          auto* loader = engine.Scenes().FindFirstActiveOfType<tarnwick::AppLoader>();
                          engine::Label* label = loader ? loader->_loadingText.Get() : nullptr;
                          shownAtEnd = label ? label->Text() : "";
                      },
                      assets),
                  0);
        EXPECT_TRUE(initializedAt);
        EXPECT_EQ(shownAtEnd, tarnwick::AppLoader::FilesDamagedText);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        std::filesystem::remove_all(dir / "files");
    }
}

}  // namespace
