#pragma once
// The real game for the screen benches: the shell, the loading scene and the switch to the game's
// scene exactly as the executable runs them, on a fixed time step, from a save written before the
// start. The save is the player's: past the first-run chat and the tutorial, the day's sign-in
// taken and no absence to pay for, so nothing opens over the map by itself. A bench names the
// screen it claims (the map alone, or a panel opened through its entry button as a player taps
// it) and `Check` refuses to measure when the screen drawn is not that one.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "features/lottery/LotteryPanel.h"
#include "features/signin/SignInPanel.h"
#include "game/app/managers/MData.h"
#include "game/economy/firstrun/GameCGPanel.h"
#include "game/economy/offline/OfflinePanel.h"
#include "game/world/components/CCar.h"
#include "scenes/Scenes.h"

namespace bench {

// What the save holds: the cars on the map and the areas opened.
struct SaveShape {
    int cars = 143;
    int areas = 34;
};

// The screens a bench can claim.
enum class Screen { MapOnly, SignIn, ScratchShop };

inline const char* ScreenName(Screen screen) {
    switch (screen) {
        case Screen::MapOnly:
            return "main screen, no panel open";
        case Screen::SignIn:
            return "sign-in panel open";
        case Screen::ScratchShop:
            return "scratch-card shop open";
    }
    return "";
}

// Writes a settled save with `shape` into `dir/prefs.sqlite`.
inline void WriteSettledSave(const std::filesystem::path& dir, SaveShape shape) {
    std::filesystem::create_directories(dir);
    auto store = engine::PrefStore::Open(dir / "prefs.sqlite");
    for (int i = 0; i < shape.cars; ++i) store->SetInt(tarnwick::MData::CarSlotKey(i), i % 8);
    store->SetInt("AllCarNums", shape.cars);  // the top bar's count
    store->SetInt("AreasOpened", shape.areas);
    const bool late = shape.areas > 2;
    store->SetString("MyInfo_AddMoenyNums", late ? "98765432" : "120");
    store->SetString("Money", late ? "123456789012" : "250000");
    store->SetInt("MyChatGuide", 1);
    store->SetInt("MyTouchAddCarGuide", 1);
    store->SetInt("TutorialStepsCompleted", 4);
    // Every day's reward of the week taken: the sign-in does not open by itself.
    store->SetInt("MySignIn_CheckNums", 7);
    for (int day = 1; day <= 7; ++day) store->SetInt("MySignIn_Reward" + std::to_string(day), 1);
    store->Save();
}

class RealGame {
public:
    static constexpr double Step = 1.0 / 60.0;
    static constexpr double RevealStep = 0.2, GlideSeconds = 4;
    // Called at the end of every frame once the game's scene has settled; false ends the run.
    using EveryFrame = std::function<bool()>;

    RealGame(SaveShape shape, bool headless)
        : _dir(std::filesystem::temp_directory_path() / ("richmerge-bench-" + std::to_string(::getpid()))),
          _cars(shape.cars) {
        engine::Log::SetStderr(false);
        std::filesystem::remove_all(_dir);
        WriteSettledSave(_dir, shape);
        engine::CommandLine line;
        line.headless = headless;
        line.timeStep = Step;
        line.dataDir = _dir.string();
        _app = std::make_unique<engine::Application>(line);
        _started = _app->Start();
        if (_started) scenes::RegisterScenes(*_app, RICH_ASSET_DIR);
    }
    ~RealGame() {
        _app.reset();
        std::filesystem::remove_all(_dir);
        engine::Log::SetStderr(true);
    }
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    engine::Application& App() { return *_app; }

    // Runs the game's own loop (headless it draws nothing nobody asked for) until `everyFrame`
    // answers false. It starts once every car of the save is on the map (each shown 0.3 s after
    // the one before it) and the start glide has ended. False when that never came.
    bool Play(const EveryFrame& everyFrame) {
        if (!_started) return false;
        engine::Engine& engine = _app->GetEngine();
        bool inGame = false;
        double glide = 0;  // seconds of plain steps once every car is on the map
        int frames = 0;
        bool reached = false;
        std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
        auto hook = engine.AddHook(engine::Phase::EndOfFrame, [&] {
            ++frames;
            const auto now = std::chrono::steady_clock::now();
            if (!inGame && engine.Scenes().ActiveScene().Name() == scenes::MainSceneName) {
                inGame = true;
                _buildFrameMs = std::chrono::duration<double, std::milli>(now - last).count();
            }
            last = now;
            if (!inGame || glide < GlideSeconds) {
                if (inGame && CarsOnMap() < _cars)
                    engine.Manual()->Advance(RevealStep);  // a longer step only makes the wait shorter
                else if (inGame)
                    glide += Step;
                if (frames > 20000) engine.RequestQuit();
                return;
            }
            reached = true;
            if (!everyFrame()) engine.RequestQuit();
        });
        _app->Run();
        return reached;
    }

    // How long the frame that built the game's scene took, from the end of the frame before.
    double BuildFrameMilliseconds() const { return _buildFrameMs; }

    // The software frame the headless game draws for a screenshot.
    void Draw() {
        _app->Backend()->BeginFrame(24, 28, 40);
        _app->Renderer()->Render();
        _app->Backend()->EndFrame();
    }

    // Taps the screen's entry button for `screen` as a player does; the panel's show animation
    // then takes its frames.
    bool TapEntry(Screen screen) {
        if (screen == Screen::MapOnly) return true;
        engine::Button* entry = FindButton(screen == Screen::SignIn ? "SignInEntry" : "LotteryEntry");
        if (!entry) return false;
        engine::CollectUIGraphics();
        engine::Input::InjectClick(engine::RectTransform::Of(entry->GetSceneObject()).WorldRect().Center());
        return true;
    }

    // Empty when the screen drawn is `screen`; otherwise what is wrong with it.
    static std::string Check(Screen screen) {
        const bool signIn = SignInShown(), shop = ShopShown(), offline = OfflineShown(), chat = ChatShown();
        const bool mapTakesTaps = MapTakesTaps();
        std::string wrong;
        if (offline) wrong += "the offline offer is open; ";
        if (chat) wrong += "the first-run chat is playing; ";
        if (signIn != (screen == Screen::SignIn))
            wrong += signIn ? "the sign-in is open; " : "the sign-in is shut; ";
        if (shop != (screen == Screen::ScratchShop))
            wrong += shop ? "the shop is open; " : "the shop is shut; ";
        if (mapTakesTaps != (screen == Screen::MapOnly))
            wrong += mapTakesTaps ? "a tap reaches the map; " : "something over the map takes its taps; ";
        return wrong;
    }

    // What is on the map, as the game holds it.
    static int CarsOnMap() { return static_cast<int>(tarnwick::CCar::GetAllComponents().Count()); }
    static int AreasOpened() {
        tarnwick::MData* data = Find<tarnwick::MData>();
        return data ? data->AreasOpened.Value() : -1;
    }

    template <typename T>
    static T* Find() {
        return engine::Engine::Current()->Scenes().FindFirstActiveOfType<T>();
    }

private:
    static engine::Button* FindButton(const std::string& name) {
        for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
            if (button->GetSceneObject().Name() == name) return button;
        return nullptr;
    }
    static bool Shown(const engine::Ref<engine::CanvasGroup>& group) { return group && group->Alpha() > 0; }
    static bool SignInShown() {
        auto* panel = Find<features::SignInPanel>();
        return panel && Shown(panel->MyPanelCanvas);
    }
    static bool ShopShown() {
        auto* panel = Find<features::LotteryPanel>();
        return panel && panel->Shown();
    }
    static bool OfflineShown() {
        auto* panel = Find<tarnwick::OfflinePanel>();
        return panel && Shown(panel->MyPanelCanvas);
    }
    static bool ChatShown() {
        auto* chat = Find<tarnwick::GameCGPanel>();
        return chat && chat->Playing();
    }
    // A player's tap in the open middle of the map reaches the map's input surface: nothing
    // covers the map.
    static bool MapTakesTaps() {
        engine::CollectUIGraphics();
        engine::InvalidateUIHits();
        for (engine::Vector2 at :
             {engine::Vector2{360, 640}, engine::Vector2{300, 560}, engine::Vector2{420, 720}}) {
            const engine::Ref<engine::SceneObject> hit = engine::RaycastUI(at);
            bool onMap = false;
            for (const engine::SceneObject* o = hit.Get(); o && !onMap; o = o->Parent())
                onMap = o->Name() == "MapInput";
            if (!onMap) return false;
        }
        return true;
    }

    std::filesystem::path _dir;
    int _cars;
    double _buildFrameMs = 0;
    std::unique_ptr<engine::Application> _app;
    bool _started = false;
};

}  // namespace bench
