#pragma once
// The real game, started from a prepared save in a fresh data folder on its fixed time step
// (headless, or in a window when a display is given) and driven by a script: one step is tried
// at the end of every frame, and a step that answers false is tried again the next frame. The
// player in front of the video overlay sees every frame too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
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

class ScriptedGame : public ::testing::Test {
protected:
    static constexpr double Step = 0.05;
    using ScriptStep = std::function<bool()>;

    ScriptedGame() {
        dir = std::filesystem::temp_directory_path() /
              ("richmerge-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetStderr(false);
    }
    ~ScriptedGame() override {
        engine::Log::SetStderr(true);
        std::filesystem::remove_all(dir);
    }
    std::unique_ptr<engine::PrefStore> Store() { return engine::PrefStore::Open(dir / "prefs.sqlite"); }

    // A save past the first-run chat, the first purchase and the day's sign-in, whose panels
    // would open over the screen.
    void PrepareSettledSave() {
        auto store = Store();
        store->SetInt("MyChatGuide", 1);
        store->SetInt("MyTouchAddCarGuide", 1);
        store->SetInt("MySignIn_CheckNums", 7);
        store->Save();
    }

    static bool HasDisplay() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const char* display = std::getenv("DISPLAY");
        return !(driver && std::string(driver) == "dummy") && display && *display;
    }

    // Runs the game for at most `seconds` until the script has run; answers how many steps ran.
    std::size_t Run(double seconds, const std::vector<ScriptStep>& script, bool headless = true) {
        engine::CommandLine line;
        line.headless = headless;
        line.timeStep = Step;
        line.frames = static_cast<long>(seconds / Step);
        line.dataDir = dir.string();
        engine::Application app(line);
        if (!app.Start()) return 0;
        _app = &app;
        scenes::RegisterScenes(app, assetDir);
        std::size_t next = 0;
        auto hook = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] {
            viewer.Frame();
            if (next < script.size() && script[next]()) ++next;
            if (next == script.size()) app.GetEngine().RequestQuit();
        });
        app.Run();
        _app = nullptr;
        return next;
    }

    // Draws the frame as it stands into tests' artifacts folder and answers the file.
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
    // Taps the button through the pointer once a tap would reach it; false until then.
    static bool Tap(engine::Button* button) {
        if (!button) return false;
        const engine::Vector2 at = ScreenCentreOf(*button);
        if (!TapReaches(at, button->GetSceneObject())) return false;
        engine::Input::InjectClick(at);
        return true;
    }

    std::filesystem::path dir;
    std::filesystem::path assetDir = RICH_ASSET_DIR;  // the game's assets, or a test's copy
    RewardedVideoViewer viewer = RewardedVideoViewer::WatchToTheEnd();

private:
    engine::Application* _app = nullptr;
};

}  // namespace e2e
