/*
 * Wires the settings buttons to the SoundManager and runs the tap counter behind the version
 * label. The switches hold no state of their own: RefreshSwitches paints what the manager reports,
 * after each toggle and on each opening. OnVersionTap opens a time window that Update counts down,
 * and enough taps inside it lead to WipeAllData.
 */
#include "game/economy/sound/SetPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Toast.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/psdk/PSDK.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

void SetPanel::Start() {
    if (engine::Button* b = CloseThisBnts.Get())
        b->OnClick().AddListener(
            [this] {
                if (SoundManager* s = mySoundManager.Get()) s->PlaySound(SoundManager::Close);
                OpenOrHideMyPanel(false);
            },
            this);
    if (engine::Button* b = MusicBtn.Get())
        b->OnClick().AddListener(
            [this] {
                SoundManager* s = mySoundManager.Get();
                if (!s) return;
                s->PlaySound(SoundManager::Click);
                s->SetMusicIsOn(!s->MusicIsOn());
                RefreshSwitches();
            },
            this);
    if (engine::Button* b = SoundBtn.Get())
        b->OnClick().AddListener(
            [this] {
                SoundManager* s = mySoundManager.Get();
                if (!s) return;
                // Played before the toggle, so the click that turns the sound off is still
                // requested while it is on.
                s->PlaySound(SoundManager::Click);
                s->SetSoundIsOn(!s->SoundIsOn());
                RefreshSwitches();
            },
            this);
    if (engine::Button* b = VersionBtns.Get()) b->OnClick().AddListener([this] { OnVersionTap(); }, this);
    if (engine::Label* label = ShowVersion.Get()) {
        orvik::PSDK* psdk = orvik::PSDK::Instance();
        label->SetText("v" + (psdk ? psdk->GetGameVersion() : std::string("v0.0.1")));
    }
}

// Closes the window once the time is used up and drops the taps counted so far, so the next tap
// arms it afresh.
void SetPanel::Update() {
    if (!startGo) return;
    nums -= engine::Time::DeltaTime();
    if (nums <= 0) {
        startGo = false;
        count = 0;
    }
}

void SetPanel::OpenOrHideMyPanel(bool Show) {
    ShowPanel(MyPanelCanvas.Get(), Show);
    if (Show) RefreshSwitches();
}

void SetPanel::RefreshSwitches() {
    SoundManager* s = mySoundManager.Get();
    if (!s) return;
    if (engine::Image* image = MusicShow.Get()) image->SetSprite(On_Off[s->MusicIsOn() ? 0 : 1]);
    if (engine::Image* image = SoundShow.Get()) image->SetSprite(On_Off[s->SoundIsOn() ? 0 : 1]);
}

void SetPanel::OnVersionTap() {
    if (!startGo) {
        nums = WipeWindowSeconds;
        startGo = true;
        return;
    }
    // The arming tap returned above uncounted, so the wipe comes on the twelfth tap: ten counted
    // taps return here and the eleventh goes on.
    if (++count < WipeTaps) return;
    nums = 0;
    startGo = false;
    count = 0;
    WipeAllData();
}

void SetPanel::WipeAllData() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine) {
        // Every component of the running game stops (its bindings, autosaves and timers end with
        // it) before the store is emptied, so none of them writes an old value back.
        std::vector<engine::SceneObject*> roots;
        // The roots are copied first, so the loop does not walk the scene's own list while
        // deactivation runs other components' code.
        for (const auto& root : engine->Scenes().ActiveScene().Roots()) roots.push_back(root.get());
        for (engine::SceneObject* root : roots) root->SetActive(false);
    }
    orvik::Prefstore::DeleteAll();
    // Saves the emptied store before the first scene loads, so the new game starts from it.
    // Without an engine the store is still emptied, but nothing is stopped or reloaded.
    orvik::Prefstore::Save();
    engine::Toast::Show("数据清除成功!", engine::ToastPosition::Top);
    if (engine) engine->Scenes().LoadScene(0);
}

}  // namespace tarnwick
