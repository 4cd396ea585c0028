#pragma once
// The loading scene's controller: starts the platform tools and the server clock, decides the
// home province once (the stored one, else the game service's answer, else 28 after a time-out),
// fills the progress bar and then hands over to the game scene.
//
// Timeline from the first frame: the bar gains 0.025 every 0.1 s; the loader looks at 1.3 s and
// then every 0.3 s, and 0.3 s after it finds the province decided it loads the game scene (1.6 s
// at the earliest); at 5.1 s an undecided province becomes 28 and the scene loads at once. Once
// the province is decided no later answer changes it, and once the load is asked for nothing of
// this controller acts again.
//
// A save that another program holds locked is waited for before anything starts: the screen says
// so (SaveBusyText) and the store is tried again every SaveRetryInterval seconds; the bar and the
// timeline above begin once it opens. A fresh game never starts over a save that is only busy.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tarnwick {

class LoadingControl : public engine::Behaviour {
public:
    using ReplyHandler = std::function<void(bool success, const std::string& text)>;
    using ProvinceRequest = std::function<void(ReplyHandler)>;

    static constexpr float ProgressStep = 0.025f, ProgressInterval = 0.1f;
    static constexpr double FirstLook = 1.3, LookInterval = 0.3, LoadAfterDecided = 0.3;
    static constexpr double TimeOut = 5.0, TimeOutGrace = 0.1;
    static constexpr int GameSceneBuildIndex = 1;
    static constexpr double SaveRetryInterval = 1.0;
    static constexpr const char* SaveBusyText = "存档正被其他程序占用，等它放开后继续…";

    engine::Ref<engine::Image> PgBar;
    // Where the loading screen tells the player what it waits for.
    engine::Ref<engine::Label> _statusText;
    std::string UserAreas;
    int AreaCode = 28;
    std::map<std::string, int> MyArea;
    bool Next = false;

    // The behaviour that covers the switch into the game scene and loads it once enabled (the app
    // loader); without one the scene of GameSceneBuildIndex is loaded here.
    engine::Ref<engine::Behaviour> _gameLoader;
    // Sends the province lookup and hands its answer over; the game service's POST unless the
    // scene (or a test) gives another.
    ProvinceRequest _requestProvince;

    // The home province of this run, for the rest of the game (28 until one is decided).
    static int AreaCount();
    static void SetAreaCount(int index);

    bool GameRequested() const { return _gameRequested; }
    bool WaitingForSave() const { return _waitingForSave; }

protected:
    void Awake() override;
    void Start() override;

private:
    // The work of the creation hook, once the save is open.
    void StartUp();
    // The work of the first-frame hook, once the save is open.
    void Begin();
    engine::Routine WaitForSave();
    void SendRequest();
    void OnReply(bool success, const std::string& text);
    void DecideFromName(const std::string& name);
    void Decide(int index);
    void LoadGame();
    engine::Routine FillProgress();
    engine::Routine LoadWhenDecided();
    engine::Routine DecideAtTimeOut();

    bool _gameRequested = false;
    bool _waitingForSave = false;
};

}  // namespace tarnwick
