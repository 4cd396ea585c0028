#pragma once
// The real game, headless on its fixed time step, in a data folder of its own: a test seeds the
// save, runs the game for a stretch of game time with a player acting at the end of every frame,
// and reads the save afterwards. The player taps what a person would tap, once the tap can reach it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "scenes/Scenes.h"

namespace e2e {

class HeadlessGame : public ::testing::Test {
protected:
    static constexpr double TimeStep = 0.05;
    using Player = std::function<void(engine::Engine&)>;

    HeadlessGame() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("richmerge-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetStderr(false);
    }
    ~HeadlessGame() override {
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

    int Run(double seconds, const Player& player,
            std::vector<std::pair<std::string, std::string>> settings = {},
            const std::string& screenshot = "") {
        engine::CommandLine line;
        line.headless = headless;
        line.timeStep = TimeStep;
        line.frames = static_cast<long>(seconds / TimeStep);
        line.dataDir = dir.string();
        line.screenshot = screenshot;
        line.settings = std::move(settings);
        engine::Application app(line);
        if (!app.Start()) return -1;
        scenes::RegisterScenes(app, RICH_ASSET_DIR);
        engine::Engine& engine = app.GetEngine();
        auto hook = engine.AddHook(engine::Phase::EndOfFrame, [&] {
            if (engine.Scenes().ActiveScene().Name() != scenes::MainSceneName) return;
            // A release build silences its log at boot; the tests read what the game reports.
            engine::Log::SetEnabled(true);
            if (player) player(engine);
        });
        return app.Run();
    }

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
        if (!target) return false;
        engine::CollectUIGraphics();  // headless frames draw nothing, so lay the canvases out first
        engine::InvalidateUIHits();
        const auto at = engine::RectTransform::Of(target->GetSceneObject()).WorldRect().Center();
        engine::Ref<engine::SceneObject> hit = engine::RaycastUI(at);
        for (const engine::SceneObject* o = hit.Get(); o; o = o->Parent())
            if (o == &target->GetSceneObject()) return true;
        return false;
    }
    // Taps the target when a tap can reach it; the tap is seen next frame.
    static bool TapIfReachable(const engine::Component* target) {
        if (!Reachable(target)) return false;
        engine::Input::InjectClick(engine::RectTransform::Of(target->GetSceneObject()).WorldRect().Center());
        return true;
    }

    // True where no display is given (run under xvfb-run for the window).
    static bool NoDisplay() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const char* display = std::getenv("DISPLAY");
        return (driver && std::string(driver) == "dummy") || !display || !*display;
    }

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

    std::filesystem::path dir;
    bool headless = true;  // false: a real window, whose frames keep real time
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
