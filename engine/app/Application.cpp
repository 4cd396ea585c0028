/*
 * Brings up SDL, settings, the preference store, the engine and the render backend in that order,
 * drives them frame by frame, and takes them down again. Start comes before Run, which returns 1
 * without an engine and a backend. Each pass of the loop pumps SDL events, moves a manual clock,
 * feeds the replay and steps the engine, whose render hook calls back into DrawFrame. Shutdown
 * ends Run and is called by the destructor too, so a start that failed halfway is also taken down.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include "engine/app/Settings.h"
#include "engine/app/WindowSize.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {

namespace {
Application*& CurrentSlot() {
    static Application* current = nullptr;
    return current;
}

std::filesystem::path DefaultDataDir() {
    // SDL allocates this string and the caller must release it with SDL_free, hence the copy into
    // a path first. On null the data goes under the working directory.
    char* path = SDL_GetPrefPath("richmerge", "richmerge");
    if (!path) return std::filesystem::current_path() / "richmerge-data";
    std::filesystem::path result = path;
    SDL_free(path);
    return result;
}
}  // namespace

Application* Application::Current() {
    return CurrentSlot();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero or a negative rate becomes 60, so the division by the rate in Run never meets zero.
    // Without a current application the call does nothing.
    if (Application* app = Current()) app->_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

Application::Application(CommandLine options) : _options(std::move(options)) {
    CurrentSlot() = this;
}

Application::~Application() {
    Shutdown();
    // A later Application may have taken the slot; only the one still registered clears it.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

bool Application::Start() {
    // A run asked to play clicks it cannot read would prove nothing: it does not start at all.
    if (!_options.replay.empty()) {
        _replay = InputReplay::Load(_options.replay);  // logged when unreadable
        if (!_replay) return false;
    }
    // Video is asked for only when a window is wanted. If that fails, the run turns headless and
    // SDL is started again without video, so a machine with no display can still run.
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (_options.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(flags) != 0 && !_options.headless) {
        Log::Warning(std::string("No display (") + SDL_GetError() + "); running headless");
        _options.headless = true;
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            Log::Error(std::string("SDL could not start: ") + SDL_GetError());
            return false;
        }
    }
    _sdlStarted = true;

    std::error_code ec;
    _dataDir = _options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(_options.dataDir);
    // With an error code this call reports failure instead of throwing; the start then goes on
    // after logging it.
    std::filesystem::create_directories(_dataDir, ec);
    if (ec) Log::Error("The data folder " + _dataDir.string() + " could not be made: " + ec.message());
    Settings::LoadFile(_dataDir / "settings.json");
    // Applied after the file so that a --set value replaces the file's value for the same key.
    for (auto& [key, value] : _options.settings) Settings::Set(key, value);

    _store = PrefStore::Open(_dataDir / "prefs.sqlite");
    // PlayerPrefs gets a raw pointer while _store keeps ownership, so Shutdown must uninstall it
    // before freeing the store.
    PlayerPrefs::Install(_store.get());

    // A fixed time step drives the engine's clock: every timer sees exactly that much per frame.
    _engine = _options.timeStep ? std::make_unique<Engine>(std::make_unique<ManualClock>())
                                : std::make_unique<Engine>();
    // The check limits the save to going into pause; a hook call on resuming writes nothing.
    _pauseSave = _engine->AddHook(Phase::Pause, [this] {
        if (_engine->IsPaused()) PlayerPrefs::Save();
    });
    _quitSave = _engine->AddHook(
        Phase::Quit, [] { PlayerPrefs::Save(); }, 1000);

    BackendOptions backendOptions{_options.headless, DesignWidth, DesignHeight, "我要当首富"};
    // Headless output keeps the full 720x1280. A window takes its size from the display, or
    // 360x640 when the display cannot say.
    if (!_options.headless) {
        // As large as the display leaves room for, in the design's shape; it is resizable.
        const WindowSize size = OpeningWindowSizeOnDisplay({DesignWidth / 2, DesignHeight / 2});
        backendOptions.width = size.width;
        backendOptions.height = size.height;
    }
    _backend = RenderBackend::Create(backendOptions);
    // Video may start and a window still fail to open; the second try is off-screen at the design
    // size.
    if (!_backend && !_options.headless) {
        Log::Warning("No window could be opened; running headless");
        _options.headless = true;
        backendOptions = BackendOptions{true, DesignWidth, DesignHeight, ""};
        _backend = RenderBackend::Create(backendOptions);
    }
    if (!_backend) return false;
    if (!_backend->Headless()) {
        // Drawing stays in 720x1280 coordinates whatever the window's size; SDL scales the result.
        SDL_RenderSetLogicalSize(_backend->Renderer(), DesignWidth, DesignHeight);
        // A window gets the sound device when there is one; headless runs stay silent.
        Audio::Of(*_engine).OpenDevice();
    }
    _renderer = std::make_unique<SceneRenderer>(*_backend);
    // Drawing is the frame's render step, so waits for the end of the frame see it drawn.
    _draw = _engine->AddHook(Phase::Render, [this] { DrawFrame(); });
    // Mouse and touch reach the engine's input module before the shell looks at the event.
    AddEventListener([](const SDL_Event& event) { SdlInputBackend::Feed(event); });
    return true;
}

int Application::Run() {
    if (!_engine || !_backend) return 1;
    long frames = 0;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    while (!_engine->QuitRequested()) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        PumpEvents();
        // A quit found among the events ends the loop before another frame is stepped.
        if (_engine->QuitRequested()) break;
        // Moved before the frame so that the frame already sees the new time. Manual() is used
        // under the same condition that made Start build a ManualClock.
        if (_options.timeStep) _engine->Manual()->Advance(*_options.timeStep);
        if (_replay) _replay->Feed(frames);
        // `frames` still counts finished frames here: with --frames 1 it is 0, and 0 + 1 >= 1
        // makes the first pass the last. Without --frames this stays false, and no screenshot is
        // written.
        const bool last = _options.frames && frames + 1 >= *_options.frames;
        // Headless, nobody sees a frame but the screenshot's.
        _drawThisFrame = !_backend->Headless() || (last && !_options.screenshot.empty());
        _engine->Frame();
        ++frames;
        if (last && !_options.screenshot.empty()) {
            if (_backend->SavePng(_options.screenshot))
                Log::Info("Screenshot written to " + _options.screenshot);
        }
        _backend->Present();
        if (last) break;
        if (!_options.stopInScene.empty() && _engine->Scenes().ActiveScene().Name() == _options.stopInScene) {
            Log::Info("Stopped after the first frame of " + _options.stopInScene + " (frame " +
                      std::to_string(frames) + ")");
            break;
        }
        if (_options.timeStep && _backend->Headless()) continue;  // nobody watches: run flat out
        // At 60 frames per second the budget is 16.67 ms; a frame that took 10.2 ms leaves 6.47,
        // cut to a delay of 6 whole milliseconds. A frame over budget does not wait.
        const double budget = 1.0 / _targetFrameRate;
        const double spent = double(SDL_GetPerformanceCounter() - frameStart) / double(frequency);
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    Shutdown();
    return 0;
}

void Application::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Listeners run in the order they were added, on the event as SDL delivered it.
        for (auto& listener : _listeners) listener(event);
        switch (event.type) {
            case SDL_QUIT:
                _engine->RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                _engine->SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                _engine->SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) _engine->SetPaused(true);
                // SDL also sends this event when a maximised window returns to normal size, so
                // resuming is limited to an engine that is paused.
                if (event.window.event == SDL_WINDOWEVENT_RESTORED && _engine->IsPaused())
                    _engine->SetPaused(false);
                break;
            default:
                break;
        }
    }
}

void Application::DrawFrame() {
    if (!_drawThisFrame) return;
    _backend->BeginFrame(24, 28, 40);
    if (_renderer) _renderer->Render();
    _backend->EndFrame();
}

void Application::Shutdown() {
    // Run and the destructor both get here; the flag makes the second call do nothing.
    if (_shutDown) return;
    _shutDown = true;
    if (_engine) {
        // Quit runs while the hooks and the store are still in place, so the quit hook can save.
        // The hook handles are then released before the engine they came from.
        _engine->Quit();
        _pauseSave.Reset();
        _quitSave.Reset();
        _draw.Reset();
        _engine.reset();
    }
    _renderer.reset();  // its textures belong to the backend's renderer
    _backend.reset();
    // Uninstalled before the store is freed, so PlayerPrefs is not left pointing at it.
    PlayerPrefs::Install(nullptr);
    if (_store) _store->Save();
    _store.reset();
    if (_sdlStarted) SDL_Quit();
    _sdlStarted = false;
}

}  // namespace engine
