#pragma once
// The application shell: settings, the preference store, the engine, a window (or the off-screen
// surface when headless) and the loop. Closing the window runs the quit hooks and saves the store;
// losing focus or being minimised pauses the app, which also saves.
#include <SDL_events.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/InputReplay.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/PrefStore.h"

namespace engine {

class Application {
public:
    static constexpr int DesignWidth = 720;
    static constexpr int DesignHeight = 1280;

    explicit Application(CommandLine options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the store and the output; false (logged) when nothing can be shown at all or the
    // command line's replay cannot be read.
    bool Start();
    // Runs until quit (or the frame count of the command line); answers the exit code.
    int Run();

    Engine& GetEngine() { return *_engine; }
    RenderBackend* Backend() { return _backend.get(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // Receives every SDL event before the shell handles it (the input module listens here).
    using EventListener = std::function<void(const SDL_Event&)>;
    void AddEventListener(EventListener listener) { _listeners.push_back(std::move(listener)); }
    // The scenes' renderer (owned by the shell, dropped before the window closes).
    SceneRenderer* Renderer() { return _renderer.get(); }

    static Application* Current();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    void PumpEvents();
    void DrawFrame();
    void Shutdown();

    CommandLine _options;
    std::filesystem::path _dataDir;
    std::unique_ptr<PrefStore> _store;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<RenderBackend> _backend;
    std::vector<EventListener> _listeners;
    std::unique_ptr<SceneRenderer> _renderer;
    Engine::HookHandle _pauseSave;
    Engine::HookHandle _quitSave;
    Engine::HookHandle _draw;
    std::optional<InputReplay> _replay;
    int _targetFrameRate = 60;
    bool _sdlStarted = false;
    bool _shutDown = false;
    bool _drawThisFrame = true;  // false for the frames of a headless run nobody sees
};

}  // namespace engine
