// The deployment settings file: what it sets, and a file that cannot be read changing nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Settings are static and shared by the whole process, so they are cleared both before and after
// each test; otherwise a value set here would show up in a later test's All() or Get().
class SettingsFile : public ::testing::Test {
protected:
    SettingsFile() {
        // These tests provoke errors deliberately, so log output to stderr is turned off. The
        // switch is process-wide, which is why the destructor turns it back on.
        Log::SetStderr(false);
        dir = std::filesystem::temp_directory_path() / ("richmerge-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Settings::Clear();
    }
    ~SettingsFile() override {
        Settings::Clear();
        std::filesystem::remove_all(dir);
        Log::SetStderr(true);
    }
    std::filesystem::path dir;
};

TEST_F(SettingsFile, TextsNumbersAndFlagsAreReadAsTexts) {
    // The temporary stream closes at the end of the statement, so LoadFile below finds the
    // complete text.
    std::ofstream(dir / "settings.json")
        << R"({"game.baseUrl": "http://127.0.0.1:1", "retries": 3, "ads": true})";
    EXPECT_TRUE(Settings::LoadFile(dir / "settings.json"));
    EXPECT_EQ(Settings::Get("game.baseUrl"), "http://127.0.0.1:1");
    EXPECT_EQ(Settings::Get("retries"), "3");
    EXPECT_EQ(Settings::Get("ads"), "true");
}

// A folder of that name, and a file whose read fails (the process's own memory at offset 0).
TEST_F(SettingsFile, AnUnreadableFileIsOneLoggedLineAndChangesNothing) {
    std::filesystem::create_directories(dir / "settings.json");
    std::vector<std::filesystem::path> unreadable{dir / "settings.json"};
    // That path exists on Linux; elsewhere the folder is the one case tried.
    if (std::filesystem::exists("/proc/self/mem")) unreadable.emplace_back("/proc/self/mem");
    for (const auto& path : unreadable) {
        // The same key is set again for each path, so the store holds exactly one entry in every
        // pass, and the count after the failed load shows that nothing was added or cleared.
        Settings::Set("kept", "yes");
        // A new capture for each path, so the count of one line covers this load alone.
        LogCapture log;
        EXPECT_FALSE(Settings::LoadFile(path)) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings file " + path.string() + " can't be read"));
        EXPECT_EQ(Settings::All().size(), 1u);
        EXPECT_EQ(Settings::Get("kept"), "yes");
    }
}

TEST_F(SettingsFile, TheShellStartsBesideAFolderNamedLikeTheFile) {
    // The folder sits in the data directory under the settings file's name, so startup meets
    // something that exists but can't be read as a file. It must still start and run its one
    // frame.
    std::filesystem::create_directories(dir / "settings.json");
    CommandLine line;
    line.headless = true;
    line.frames = 1;
    line.dataDir = dir.string();
    Application app(line);
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(app.Run(), 0);
}

}  // namespace
