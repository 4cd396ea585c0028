#pragma once
// The show-off panel: the player sends a rival three kinds of gifts, each paid with rewarded
// videos, to raise her anger meter; at 100 her anger panel opens. She speaks a random line every
// 10 s while the panel is shown, and a short scripted dialogue plays on the first opening of a
// save. The panel opens once 30 map areas are open; the open button blinks a hint now and then.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {
class MData;
}

namespace features {

class HTSYManager : public quillon::MBWithLog {
public:
    static constexpr int AreasNeeded = 30;
    static constexpr int AngerNeeded = 100;
    static constexpr float IdleLineSeconds = 10;
    static constexpr float HintFirstWait = 60, HintShown = 10, HintPause = 60;
    static constexpr float AngryPanelSeconds = 3;

    engine::Ref<tarnwick::MData> M_data;  // resolved from the managers when not set
    engine::Ref<engine::Button> OpenHTSYBtn, CloseHTSYBtn;
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    bool isShow = false;
    engine::Ref<engine::Button> Gift_1_Btn, Gift_2_Btn;
    engine::Ref<engine::Label> Gift_2_Ads_T;
    engine::Ref<engine::Button> Gift_3_Btn;
    engine::Ref<engine::Label> Gift_3_Ads_T;
    engine::Ref<engine::SceneObject> FxParentTrans;
    // Makes one celebration effect under the given parent (it removes itself when done).
    std::function<void(engine::SceneObject& parent)> FxPre;
    engine::Ref<engine::Label> IntimacyText;
    engine::Ref<engine::SceneObject> dialogBox;
    engine::Ref<engine::Label> dialogBox_text;
    std::vector<std::string> HTSYDialogue;
    float intimateInteractionTime = 0;
    bool intimateInteraction = false;
    engine::Ref<engine::SceneObject> Dialogpanel_Bg;
    std::array<engine::Ref<engine::SceneObject>, 2> DialogXMShow;
    std::array<engine::Ref<engine::Button>, 2> MyDialogBtn;
    engine::Ref<engine::Button> angryBtns;
    engine::Ref<engine::SceneObject> angryPanel;

    int Intimacy() const { return intimacy; }
    void SetIntimacy(int value);
    int Gift_2_AdsNums() const { return gift_2_AdsNums; }
    void SetGift_2_AdsNums(int value);
    int Gift_3_AdsNums() const { return gift_3_AdsNums; }
    void SetGift_3_AdsNums(int value);

    void OpenHTSY();
    void OpenOrHideMyPanel(bool show);
    void sendGift1();
    void sendGift2();
    void sendGift3();
    void ClickMyDialogBtn1();
    void ClickMyDialogBtn2();
    void OnClickXMangry();
    void dialogShow();
    void dialogShow(const std::string& text);
    void RefreshDialog();

protected:
    void Start() override;
    void Update() override { RefreshDialog(); }

private:
    engine::Routine ShowClickTips();
    engine::Routine ShowDialogpanel();
    engine::Routine IEClickMyDialogBtn1();
    engine::Routine ShowAngryPanel();
    tarnwick::MData* Data();
    void PlayClick();
    void Say(const std::string& text);
    // Counts a watched video towards a gift needing `needed` videos; true when it completes.
    bool CountVideo(int counter, int needed, void (HTSYManager::*set)(int));
    void SpawnFx();
    void RaiseIntimacy(int by);
    int StoredCounter(const char* key, int high);

    int gift_2_AdsNums = 0;
    int gift_3_AdsNums = 0;
    int intimacy = 0;
    engine::TweenPtr _bubble;
};

}  // namespace features
