#pragma once
// The one fixture of the end-to-end tests: the real game on its fixed time step, in a data folder
// of its own (made fresh for each test, removed after it), headless or in a window when a display
// is given. A test seeds the save, runs the game for a stretch of game time with a player acting
// once a frame, and reads the save afterwards. The player in front of the game's video overlay
// (`viewer`) sees every frame too, so a video a test starts is watched to its end unless the
// test arms the viewer otherwise. Taps go through the pointer, once a tap can reach the target.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "e2e/support/RewardedVideoViewer.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "scenes/Scenes.h"

namespace e2e {

// How a run is set up beyond its length and its player.
struct RunOptions {
    std::vector<std::pair<std::string, std::string>> settings;  // deployment settings
    std::string screenshot;                                     // the last frame's picture
    engine::Phase phase = engine::Phase::EndOfFrame;            // where in the frame the player acts
    bool mainSceneOnly = true;                                  // the player waits out the loading scene
    double timeStep = 0.05;                                     // the game's fixed step
    std::function<void()> atStart;                              // once the shell stands, before frame 1
};

class GameFixture : public ::testing::Test {
protected:
    static constexpr double TimeStep = 0.05;
    using Player = std::function<void(engine::Engine&)>;
    using ScriptStep = std::function<bool()>;

    GameFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir =
            std::filesystem::temp_directory_path() / ("richmerge-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetStderr(false);
    }
    ~GameFixture() override {
        engine::Log::SetEnabled(true);
        engine::Log::SetStderr(true);
        std::filesystem::remove_all(dir);
    }

    std::unique_ptr<engine::PrefStore> Store() { return engine::PrefStore::Open(dir / "prefs.sqlite"); }
    // A save past the first-run chat, the first car and the sign-in, so nothing opens by itself.
    void SeedPlayedSave(const std::function<void(engine::PrefStore&)>& more = nullptr) {
        auto store = Store();
        store->SetInt("MyChatGuide", 1);
        store->SetInt("MyTouchAddCarGuide", 1);
        store->SetInt("MySignIn_CheckNums", 7);
        if (more) more(*store);
        store->Save();
    }

    // Runs the game for `seconds` of game time, `player` acting once a frame; answers the game's
    // exit code (-1 when it could not start).
    int Run(double seconds, const Player& player, RunOptions options = {}) {
        engine::CommandLine line;
        line.headless = headless;
        line.timeStep = options.timeStep;
        line.frames = static_cast<long>(seconds / options.timeStep + 0.5);
        line.dataDir = dir.string();
        line.screenshot = options.screenshot;
        line.settings = std::move(options.settings);
        engine::Application app(line);
        if (!app.Start()) return -1;
        _app = &app;
        scenes::RegisterScenes(app, assetDir);
        if (options.atStart) options.atStart();
        engine::Engine& engine = app.GetEngine();
        auto hook = engine.AddHook(options.phase, [&] {
            const bool mainScene = engine.Scenes().ActiveScene().Name() == scenes::MainSceneName;
            // A release build silences its log at boot; the tests read what the game reports.
            if (mainScene) engine::Log::SetEnabled(true);
            if (options.mainSceneOnly && !mainScene) return;
            viewer.Frame();
            if (player) player(engine);
        });
        const int code = app.Run();
        _app = nullptr;
        return code;
    }
    // As Run, with the settings and the picture only.
    int Run(double seconds, const Player& player, std::vector<std::pair<std::string, std::string>> settings,
            const std::string& screenshot = "") {
        RunOptions options;
        options.settings = std::move(settings);
        options.screenshot = screenshot;
        return Run(seconds, player, std::move(options));
    }

    // Runs the game for at most `seconds` while a script runs from its first frame on: one step is
    // tried at the end of every frame, a step that answers false is tried again the next frame,
    // and the run ends once the last step has run. Answers how many steps ran.
    std::size_t RunScript(double seconds, const std::vector<ScriptStep>& script) {
        std::size_t next = 0;
        RunOptions options;
        options.mainSceneOnly = false;
        Run(
            seconds,
            [&](engine::Engine& engine) {
                if (next < script.size() && script[next]()) ++next;
                if (next == script.size()) engine.RequestQuit();
            },
            std::move(options));
        return next;
    }

    // Draws the frame as it stands into tests' artifacts folder and answers the file; call it
    // from the player while the game runs.
    std::filesystem::path Photograph(const std::string& file) {
        const std::filesystem::path path = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / file;
        engine::RenderBackend* backend = _app ? _app->Backend() : nullptr;
        engine::SceneRenderer* renderer = _app ? _app->Renderer() : nullptr;
        if (!backend || !renderer) return {};
        std::filesystem::create_directories(path.parent_path());
        backend->BeginFrame(0, 0, 0);
        renderer->Render();
        return backend->SavePng(path) ? path : std::filesystem::path();
    }

    // The running game's shell (null outside Run).
    engine::Application* App() { return _app; }

    template <typename T>
    static T* Find() {
        return engine::Engine::Current()->Scenes().FindFirstActiveOfType<T>();
    }
    static engine::Button* FindButton(const std::string& name) {
        for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
            if (button->GetSceneObject().Name() == name) return button;
        return nullptr;
    }
    // True once a tap at the target's centre would reach it, not whatever lies above it.
    static bool Reachable(const engine::Component* target) {
        return target && TapReaches(ScreenCentreOf(*target), target->GetSceneObject());
    }
    // Taps the target when a tap can reach it; the tap is seen next frame.
    static bool TapIfReachable(const engine::Component* target) {
        if (!Reachable(target)) return false;
        engine::Input::InjectClick(ScreenCentreOf(*target));
        return true;
    }
    static bool Tap(engine::Button* button) { return TapIfReachable(button); }

    // Opens a main-screen entry by tapping it. A development build adds its tools' entry to the
    // column, which then holds more entries than it has places, and one may lie under another:
    // the entry's own click stands in for the tap there.
    static bool OpenEntry(const std::string& name) {
        engine::Button* entry = FindButton(name);
        if (!entry) return false;
        if (TapIfReachable(entry)) return true;
        if (!Reachable(FindButton("UpgradeEntry"))) return false;  // the main screen is not up yet
        entry->Press();
        return true;
    }

    // True where no display is given (run under xvfb-run for the window).
    static bool NoDisplay() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const char* display = std::getenv("DISPLAY");
        return (driver && std::string(driver) == "dummy") || !display || !*display;
    }
    static bool HasDisplay() { return !NoDisplay(); }

    std::filesystem::path dir;
    bool headless = true;                             // false: a real window, whose frames keep real time
    std::filesystem::path assetDir = RICH_ASSET_DIR;  // the game's assets, or a test's copy
    RewardedVideoViewer viewer = RewardedVideoViewer::WatchToTheEnd();

private:
    engine::Application* _app = nullptr;
};

// A player that runs its steps in order, one a frame; a step answering false is tried again on
// the next frame, and a step that acted lets a few frames pass before the next one looks.
class ScriptedPlayer {
public:
    using Step = std::function<bool()>;
    explicit ScriptedPlayer(std::vector<Step> steps) : _steps(std::move(steps)) {}
    void operator()(engine::Engine&) {
        if (_next >= _steps.size() || ++_wait < 4) return;
        if (_steps[_next]()) {
            ++_next;
            _wait = 0;
        }
    }
    std::size_t Done() const { return _next; }
    bool Finished() const { return _next == _steps.size(); }

private:
    std::vector<Step> _steps;
    std::size_t _next = 0;
    int _wait = 0;
};

}  // namespace e2e
