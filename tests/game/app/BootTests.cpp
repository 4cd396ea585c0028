// The game scene's boot: its order, its wait for a slow manager, the steps after AppInitialized,
// and the loader that covers the switch into the game scene.
#include <gtest/gtest.h>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/core/managers/Operations.h"
#include "game/GameFixture.h"
#include "game/app/core/AppCore.h"
#include "game/app/core/AppLoader.h"
#include "game/app/core/AppParameters.h"
#include "game/app/core/GameplayWindow.h"
#include "game/app/operations/AppOperations.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using tarnwick::AppCore;

// A manager that takes its time to initialise.
class MSlow : public quillon::Manager<MSlow> {
public:
    // Set through AddManager's callback while the object is still inactive, so the value is in
    // place before the initialisation reads it.
    double seconds = 0;

protected:
    // The delay runs on the engine's manual clock, so it passes only as the test steps frames; no
    // real time is spent.
    engine::Task<void> ManagerInitialization() override { co_await engine::Delay(seconds); }
};

class BootTest : public game_test::GameTest {
protected:
    // The logging switch is global and a release boot turns it off, so it goes back on here or
    // later tests in the process would miss their log lines.
    ~BootTest() override { engine::Log::SetEnabled(true); }

    // Stands in for the gameplay window and writes one journal entry per opening: the close
    // animation flag as 1 or 0, then " ready" if AppInitialized was already true. The flag is read
    // at the moment of the call, so "window 1 ready" proves the order of the two steps and not
    // only that both happened.
    void InstallWindow() {
        tarnwick::GameplayWindow::Install({[this](bool closeAnimation) -> engine::Task<void> {
                                               j.push_back(
                                                   std::string("window ") + (closeAnimation ? "1" : "0") +
                                                   (AppCore::AppInitialized().Value() ? " ready" : ""));
                                               co_return;
                                           },
                                           nullptr});
    }
    // Both objects stay inactive until their components and settings are complete, since enabling
    // is what starts them. The operations go first so that the boot finds PreloadOperation
    // registered; the slow manager test checks that no "operation is not registered" line appears.
    AppCore* AddBoot(bool debugBuild, bool disableMultitouch = false) {
        auto* operations = engine::SceneObject::Create("Operations");
        operations->SetActive(false);
        operations->AddComponent<tarnwick::PreloadOperation>();
        operations->AddComponent<quillon::Operations>();
        operations->SetActive(true);
        auto* boot = engine::SceneObject::Create("AppCore");
        boot->SetActive(false);
        boot->AddComponent<tarnwick::AppParameters>()->_disableMultitouch = disableMultitouch;
        AppCore* core = boot->AddComponent<AppCore>();
        core->SetDebugBuild(debugBuild);
        boot->SetActive(true);
        return core;
    }
    // Changes a copy of the loaded DevConfig and swaps the pointer, leaving the loaded object as
    // it was. It dereferences the pointer, so dev.json must have loaded.
    tarnwick::MConfig::Assets WithDevPanel(bool enabled) {
        auto assets = game_test::AuthoredAssets();
        auto dev = std::make_shared<tarnwick::DevConfig>(*assets.devConfig);
        dev->EnableDevPanel = enabled;
        assets.devConfig = dev;
        return assets;
    }
};

TEST_F(BootTest, WaitsForASlowManagerThenRaisesAppInitializedAndOpensTheWindow) {
    InstallWindow();
    AddConfig();
    // The 2 s delay is longer than the first 60 frames (1 s) and shorter than all 130 (about 2.17
    // s), so the two groups of checks fall on either side of its end.
    AddManager<MSlow>("Slow", [](MSlow& m) { m.seconds = 2.0; });
    LogCapture log;
    AddBoot(true);
    Step(60);  // 1 s
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(AppCore::AppInitialized().Value());
    Step(70);
    EXPECT_TRUE(AppCore::AppInitialized().Value());
    // Comparing the whole journal also proves that the window opened once only.
    EXPECT_EQ(j, (testing_support::Journal{"window 1 ready"}));
    EXPECT_FALSE(log.Contains("operation is not registered"));
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
}

TEST_F(BootTest, LoggingBelowErrorsStopsAfterTheBootOnlyInAReleaseBuildWithoutTheDevPanel) {
    struct Case {
        bool debugBuild;
        bool devPanel;
        bool loggingAfterBoot;
    };
    // Either flag alone keeps logging on; only the row with both off expects silence after the
    // boot.
    for (Case c : {Case{false, false, false}, {false, true, true}, {true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.debugBuild) + std::to_string(c.devPanel));
        // Each row boots in an engine of its own, so the frames below must come from fresh.Step
        // and not from the fixture's Step.
        engine::Engine fresh(std::make_unique<engine::ManualClock>());
        // The first row leaves the global switch off, so it is put back before the next boot
        // starts.
        engine::Log::SetEnabled(true);
        InstallWindow();
        AddConfig(WithDevPanel(c.devPanel));
        AddBoot(c.debugBuild);
        fresh.Step(3, 1.0 / 60);
        ASSERT_TRUE(AppCore::AppInitialized().Value());
        // Capturing starts after the boot, so the checks see only the three lines written below.
        LogCapture log;
        engine::Log::Info("an info line");
        engine::Log::Warning("a warning line");
        engine::Log::Error("a failed save");
        EXPECT_EQ(log.Contains("an info line"), c.loggingAfterBoot);
        EXPECT_EQ(log.Contains("a warning line"), c.loggingAfterBoot);
        // A failure later in the game must leave a trace whatever the switch says.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a failed save"));
    }
}

TEST_F(BootTest, MultitouchGoesOffWhenTheSceneAsks) {
    InstallWindow();
    AddConfig();
    AddBoot(true, true);
    Step(3);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

TEST_F(BootTest, WithoutConfigurationTheBootStopsAfterAppInitializedWithoutAWindow) {
    LogCapture log;
    InstallWindow();
    // Default assets carry no configuration at all, which is what keeps MConfig from becoming
    // available.
    AddConfig(tarnwick::MConfig::Assets{});
    AddBoot(true);
    // The catalogue still lists MConfig: the wait for all managers passes it over after 30 s.
    for (int i = 0; i < 29; ++i) Step(1, 1.0);
    // 29 steps of one second stay just under the 30 s limit; the three that follow reach 32 s and
    // pass it.
    EXPECT_FALSE(AppCore::AppInitialized().Value());
    for (int i = 0; i < 3; ++i) Step(1, 1.0);
    EXPECT_TRUE(AppCore::AppInitialized().Value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ManagersContainer]: Awaiting for"));
    for (int i = 0; i < 31; ++i) Step(1, 1.0);  // the boot's own resolve of it
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<b>[AppCore]:</b> MConfig is not available"));
    EXPECT_TRUE(j.empty());
}

// The loader, with a trivial game scene.
class LoaderTest : public game_test::GameTest {
protected:
    // "Loading" is registered first and is therefore scene 0. The game scene is empty and boots
    // nothing, so each test sets AppInitialized by hand and decides when the loader may leave.
    LoaderTest() {
        engine.Scenes().Register("Loading", [](engine::Scene&) {});
        engine.Scenes().Register(tarnwick::AppLoader::GameSceneName, [](engine::Scene&) {});
        engine.Scenes().LoadScene(0);
        Step();
    }
    tarnwick::AppLoader* AddLoader() {
        engine::SceneObject* canvas = engine::CreateCanvas("Loader");
        canvas->SetActive(false);
        // The canvas has to outlive the switch into the game scene, because it covers that switch
        // and fades only afterwards.
        engine::SceneObject::DontDestroyOnLoad(canvas);
        group = canvas->AddComponent<engine::CanvasGroup>();
        label = canvas->AddComponent<engine::Label>();
        label->SetText("scene text");
        auto* loader = canvas->AddComponent<tarnwick::AppLoader>();
        loader->_loadingText = label.Get();
        loaderObject = canvas;
        canvas->SetActive(true);
        return loader;
    }
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Label> label;
    // Turns false once the object is destroyed, which is how the tests see that the loader has
    // removed itself.
    engine::Ref<engine::SceneObject> loaderObject;
};

TEST_F(LoaderTest, DotsCycleEveryPointThreeSecondsUntilTheGameIsReady) {
    AddLoader();
    const std::string expected[] = {"Loading.", "Loading..", "Loading...", "Loading."};
    // One frame short of the first 0.3 s tick, so the authored text still stands. Each later
    // sample also falls one frame before the next tick: after 35 frames (0.583 s) one tick has
    // passed and the text is "Loading.", after 53 (0.883 s) two have, and the fourth tick starts
    // the cycle again.
    Step(17);  // 0.283 s
    EXPECT_EQ(label->Text(), "scene text");
    for (const std::string& text : expected) {
        Step(18);  // 0.3 s
        EXPECT_EQ(label->Text(), text);
    }
    // The scene has already switched, yet the loader is still fully opaque: it waits for
    // AppInitialized, not for the load alone.
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), tarnwick::AppLoader::GameSceneName);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    AppCore::AppInitialized().SetValue(true);
    Step(2);
    EXPECT_LT(group->Alpha(), 1.0f);
    Step(32);
    EXPECT_FALSE(loaderObject);
}

TEST_F(LoaderTest, AnAlreadyInitialisedGameFadesRightAfterTheLoad) {
    // Set before the loader exists, so the loader must look at the current value and not only wait
    // for a change.
    AppCore::AppInitialized().SetValue(true);
    AddLoader();
    Step(6);  // next frame, load, next frame, then the fade begins
    EXPECT_LT(group->Alpha(), 1.0f);
    Step(31);
    EXPECT_FALSE(loaderObject);
}

}  // namespace
