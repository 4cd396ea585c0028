#pragma once
// The settings panel: the music and sound switches with their on/off pictures, the version label
// and the hidden wipe of all saved data (an arming tap on the version, then 11 taps within 5 s).
// The wipe stops the running game before it empties the store and then reloads the game from
// its first scene, so nothing the old game still holds in memory is written back: the next
// start is a fresh game.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tarnwick {

class SoundManager;

class SetPanel : public engine::Behaviour {
public:
    static constexpr float WipeWindowSeconds = 5;
    static constexpr int WipeTaps = 11;

    engine::Ref<SoundManager> mySoundManager;
    std::array<engine::SpritePtr, 2> On_Off;  // 0 on, 1 off
    engine::Ref<engine::Image> MusicShow, SoundShow;
    engine::Ref<engine::Button> MusicBtn, SoundBtn, CloseThisBnts, VersionBtns;
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    engine::Ref<engine::Label> ShowVersion;

    void OpenOrHideMyPanel(bool Show);
    // One tap on the version label.
    void OnVersionTap();

    bool WipeArmed() const { return startGo; }
    int WipeCount() const { return count; }

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshSwitches();
    void WipeAllData();

    float nums = 0;
    bool startGo = false;
    int count = 0;
};

}  // namespace tarnwick
