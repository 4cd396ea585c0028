// Clicks fed to the shell from a file: lines that do not read are named and skipped, and each
// click reaches the input module in the frame it names.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/InputReplay.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Gives each test an empty folder of its own, made before the test body and removed after it.
// Unlike FreshDir in the application tests it creates the folder, because Write needs it to exist.
class ReplayTest : public ::testing::Test {
protected:
    ReplayTest() {
        dir = std::filesystem::temp_directory_path() / ("richmerge-replay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ReplayTest() override { std::filesystem::remove_all(dir); }
    // Each call replaces the same clicks.txt, so a test can hold one replay file at a time. The
    // stream is a temporary that closes at the end of its statement, so the whole text is on disk
    // before the path is returned.
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir / "clicks.txt";
        std::ofstream(file) << text;
        return file;
    }
    std::filesystem::path dir;
};

TEST_F(ReplayTest, ReadsOneClickPerLineAndNamesTheLinesItSkips) {
    LogCapture log;
    const auto replay =
        InputReplay::Load(Write("# frame x y\n3 100 200\n\n5 1.5 2\n7 1\n-1 0 0\n9 1 2 3\nx 1 2\n"));
    ASSERT_TRUE(replay);
    ASSERT_EQ(replay->Clicks().size(), 2u);
    EXPECT_EQ(replay->Clicks()[0].frame, 3);
    EXPECT_EQ(replay->Clicks()[0].position, (Vector2{100, 200}));
    EXPECT_EQ(replay->Clicks()[1].position, (Vector2{1.5f, 2}));
    for (const char* skipped : {"line 5", "line 6", "line 7", "line 8"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, skipped)) << skipped;
    // A file that can't be opened gives no replay at all, while a file with bad lines still gives
    // one with the lines that could be read.
    EXPECT_FALSE(InputReplay::Load(dir / "missing.txt"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.txt"));
}

TEST_F(ReplayTest, AKillLineEndsTheProcessWithSigkillAtItsFrameAndNotBefore) {
    LogCapture log;
    auto replay = InputReplay::Load(Write("9 kill\n4 kill\n6 kill now\n-2 kill\n2 10 10\n"));
    ASSERT_TRUE(replay);
    ASSERT_TRUE(replay->KillFrame());
    EXPECT_EQ(*replay->KillFrame(), 4) << "the earliest kill counts";
    EXPECT_EQ(replay->Clicks().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 3"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 4"));
    replay->Feed(3);  // still alive
    // EXPECT_EXIT runs the statement in a child process, so the signal ends that child and the
    // test runner lives on to check how it died.
    EXPECT_EXIT(replay->Feed(4), ::testing::KilledBySignal(SIGKILL), "");
}

// Notes the frame in which the mouse went down, and where, into a record that outlives the run.
struct Seen {
    // A negative value means that no press has been seen yet; the watcher tests for it to keep the
    // first press and ignore later ones.
    long downFrame = -1;
    Vector2 at;
};

class WatchesClicks : public Behaviour {
public:
    // Must be set before the first Update, which reads it without a null check. The test does so
    // right after adding the component, before Run.
    Seen* seen = nullptr;

protected:
    void Update() override {
        if (Input::GetMouseButtonDown(0) && seen->downFrame < 0) {
            seen->downFrame = static_cast<long>(Time::FrameCount());
            seen->at = Input::MousePosition();
        }
    }
};

TEST_F(ReplayTest, TheShellFeedsEachClickInTheFrameItNames) {
    CommandLine line;
    line.headless = true;
    line.frames = 12;
    line.timeStep = 0.05;
    line.dataDir = (dir / "data").string();
    line.replay = Write("8 40 60\n").string();
    Application app(line);
    ASSERT_TRUE(app.Start());
    Seen seen;
    SceneObject::Create("watch")->AddComponent<WatchesClicks>()->seen = &seen;
    // Taken before Run, so the run's first frame has the count firstFrame + 1, and the shell calls
    // that frame 0. A click named for frame 8 is therefore seen at firstFrame + 9, and taking off
    // firstFrame and 1 gives 8 again.
    const long firstFrame = static_cast<long>(Time::FrameCount());
    ASSERT_EQ(app.Run(), 0);
    EXPECT_EQ(seen.downFrame - firstFrame - 1, 8);  // the shell counts its first frame as 0
    EXPECT_EQ(seen.at, (Vector2{40, 60}));
}

}  // namespace
