// A fixed time step: every frame advances every clock by exactly the step, without waiting.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"

using namespace engine;

namespace {

TEST(TimeStepCommandLineTest, ReadsPositiveStepsUpToAQuarterSecond) {
    const char* good[] = {"x", "--time-step", "0.02"};
    auto line = CommandLine::Parse(3, good);
    EXPECT_TRUE(line.error.empty());
    EXPECT_DOUBLE_EQ(*line.timeStep, 0.02);
    // Zero and a negative step would not move time forward, 0.3 is above the quarter-second limit,
    // "fast" is no number, and "0.1s" has text after a valid one.
    for (const char* bad : {"0", "-0.1", "0.3", "fast", "0.1s"}) {
        const char* args[] = {"x", "--time-step", bad};
        EXPECT_FALSE(CommandLine::Parse(3, args).error.empty()) << bad;
    }
    const char* missing[] = {"x", "--time-step"};
    EXPECT_FALSE(CommandLine::Parse(2, missing).error.empty());
}

// Reads the clocks in the quit hook, when the frames are over, and passes them out through the
// saved store, because the engine is gone by the time the test compares them.
class RecordsTime : public Behaviour {
protected:
    void OnApplicationQuit() override {
        PlayerPrefs::SetFloat("time", float(Time::TimeSinceStart()));
        PlayerPrefs::SetFloat("unscaled", float(Time::UnscaledTime()));
        PlayerPrefs::SetFloat("real", float(Time::RealtimeSinceStartup()));
    }
};

TEST(TimeStepApplicationTest, TenMinutesOfHeadlessPlayPassInSecondsWithEveryClockInStep) {
    auto dir = std::filesystem::temp_directory_path() / ("richmerge-step-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    CommandLine line;
    line.headless = true;
    // 6000 frames of 0.1 s make 600 s, the ten minutes expected of each clock below.
    line.frames = 6000;
    line.timeStep = 0.1;
    line.dataDir = dir.string();
    {
        Application app(line);
        ASSERT_TRUE(app.Start());
        SceneObject::Create("clock")->AddComponent<RecordsTime>();
        EXPECT_EQ(app.Run(), 0);
    }
    auto store = PrefStore::Open(dir / "prefs.sqlite");
    // The slack of 0.2 s is two steps, enough for a frame more or less at either end and for
    // rounding to float.
    EXPECT_NEAR(store->GetFloat("time", 0), 600.0f, 0.2f);
    EXPECT_NEAR(store->GetFloat("unscaled", 0), 600.0f, 0.2f);
    // The real-time clock has to follow the fixed step as well. If it followed the machine's clock
    // it would show the time the run really took, far below 600 s.
    EXPECT_NEAR(store->GetFloat("real", 0), 600.0f, 0.2f);
    std::filesystem::remove_all(dir);
}

}  // namespace
