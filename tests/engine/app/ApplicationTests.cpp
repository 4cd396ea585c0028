// The shell end to end, headless: command line, frames, screenshot, and the store saved on quit.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"

using namespace engine;

namespace {

// The process id in the name keeps test processes running side by side apart, and remove_all
// clears what an earlier process with the same id may have left. The folder itself is not created
// here, so the caller gets a path that does not exist yet.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("richmerge-app-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(CommandLineTest, ReadsFlagsAndRefusesBadOnes) {
    const char* good[] = {"x",
                          "--headless",
                          "--frames",
                          "12",
                          "--screenshot",
                          "a.png",
                          "--data-dir",
                          "d",
                          "--set",
                          "game.baseUrl=http://127.0.0.1:1",
                          "--stop-in-scene",
                          "Main"};
    // The count takes in the program name "x", so 12 covers the name and eleven arguments.
    auto line = CommandLine::Parse(12, good);
    EXPECT_TRUE(line.error.empty());
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(*line.frames, 12);
    EXPECT_EQ(line.screenshot, "a.png");
    EXPECT_EQ(line.dataDir, "d");
    ASSERT_EQ(line.settings.size(), 1u);
    EXPECT_EQ(line.settings[0].second, "http://127.0.0.1:1");
    EXPECT_EQ(line.stopInScene, "Main");
    // One line for each kind of refusal: a count of zero, a number with text after it, a flag at
    // the end with no value (twice), a setting without "=", and an unknown flag. The vectors have
    // no closing null, so the parser must stay inside the count it is given.
    for (auto bad : {std::vector<const char*>{"x", "--frames", "0"},
                     {"x", "--frames", "3x"},
                     {"x", "--frames"},
                     {"x", "--set", "novalue"},
                     {"x", "--stop-in-scene"},
                     {"x", "--bogus"}})
        EXPECT_FALSE(CommandLine::Parse(int(bad.size()), bad.data()).error.empty()) << bad[1];
}

// Leaves two marks in the store: "frames" goes up by one with each Update, and "quit.seen" is
// written in the quit hook alone. Finding the second one on disk shows that the store is saved
// after that hook has run, not before.
class WritesOnQuit : public Behaviour {
protected:
    void Update() override { PlayerPrefs::SetInt("frames", PlayerPrefs::GetInt("frames", 0) + 1); }
    void OnApplicationQuit() override { PlayerPrefs::SetInt("quit.seen", 1); }
};

TEST(ApplicationTest, HeadlessRunStopsAfterItsFramesWritesAScreenshotAndSavesOnQuit) {
    auto dir = FreshDir("quit");
    CommandLine line;
    line.headless = true;
    line.frames = 3;
    line.dataDir = dir.string();
    // The screenshot goes into the data folder, which does not exist at this point, so the run has
    // to create the folder before it writes the picture.
    line.screenshot = (dir / "shot.png").string();
    {
        // The block ends the application's life before the store is opened again below, so the
        // values are read from what was saved and not from a store still in use.
        Application app(line);
        ASSERT_TRUE(app.Start());
        SceneObject::Create("writer")->AddComponent<WritesOnQuit>();
        EXPECT_EQ(app.Run(), 0);  // runs its frames, then quits and shuts down
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    auto store = PrefStore::Open(dir / "prefs.sqlite");
    EXPECT_EQ(store->GetInt("quit.seen", 0), 1);
    // A fresh store starts the count at the default 0, so three frames with one Update each leave
    // 3.
    EXPECT_EQ(store->GetInt("frames", 0), 3);
    std::filesystem::remove_all(dir);
}

// The start bench times the executable to the first frame of the game's scene and no further.
TEST(ApplicationTest, StopInSceneEndsTheRunAfterTheFirstFrameOfThatScene) {
    auto dir = FreshDir("stop");
    CommandLine line;
    line.headless = true;
    // A ceiling far above what the test needs: a run that ignored stopInScene would go on to frame
    // 100 and fail the counts below.
    line.frames = 100;
    line.dataDir = dir.string();
    line.stopInScene = "Game";
    {
        Application app(line);
        ASSERT_TRUE(app.Start());
        SceneManager& scenes = app.GetEngine().Scenes();
        scenes.Register("Loading", [](Scene&) {});
        scenes.Register("Game", [](Scene&) { SceneObject::Create("writer")->AddComponent<WritesOnQuit>(); });
        scenes.LoadScene("Loading");
        int frame = 0;
        auto hook = app.GetEngine().AddHook(Phase::EndOfFrame, [&] {
            // The fourth frame still belongs to "Loading" and asks for "Game" as it ends. The
            // fifth is the first frame of "Game", and the run stops after it, so the hook has
            // counted to 5 while the writer, built with that scene, has had one Update.
            if (++frame == 4) app.GetEngine().Scenes().LoadScene("Game");
        });
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(frame, 5);  // the game's scene was built and ran one frame
    }
    auto store = PrefStore::Open(dir / "prefs.sqlite");
    EXPECT_EQ(store->GetInt("frames", 0), 1);
    EXPECT_EQ(store->GetInt("quit.seen", 0), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
