#pragma once
// Screen recording through the host: the record button starts and stops it, a clock runs while
// it records and stops it past 60 s, one automatic recording starts 120 s after start for a
// player past the first-run guides, and a share prompt follows each recording of more than 5 s.
// A recording begins only once the host has said it records: a refused start shows nothing, so
// no prompt ever announces a recording that was not made. A prompt waits until no panel is open.
#include <array>
#include <deque>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/TaskLife.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace features {

class ShowRecPre;

class ShareManager : public engine::Behaviour {
public:
    static constexpr int MinimumSeconds = 5;
    static constexpr int LimitSeconds = 60;
    // Makes one prompt under the parent and answers its ShowRecPre.
    using PromptTemplate = std::function<ShowRecPre*(engine::SceneObject* parent)>;
    using StartAnswer = std::function<void(bool recording, const std::string& message)>;

    engine::Ref<engine::SceneObject> ShowTrans;
    engine::Ref<engine::Button> StartOrStopRecBtn;
    bool Recing = false;
    bool AutoRecing = false;
    engine::Ref<engine::Image> Bnts;
    std::array<engine::SpritePtr, 2> BtnImage;  // idle, recording
    engine::Ref<engine::Behaviour> mySRPanel;   // handed to the prompts, which do not use it yet
    engine::Ref<engine::SceneObject> ShowShareBtns;
    PromptTemplate ShareTipsPre;
    PromptTemplate ShareMSTipsPre;
    engine::Ref<engine::SceneObject> ShowTimeTip;
    engine::Ref<engine::Label> RecTime_T;
    // Asks the host to start recording and answers once; the platform facade's when unset.
    std::function<void(StartAnswer)> HostStartRec;
    // True while a panel is open over the screen; unset: never.
    std::function<bool()> PanelOpen;

    int RecTime() const { return recTime; }
    void SetRecTime(int value);

    void OnClickBnts();
    void AutoStartRecing();
    void stopRec();
    void shareBntsShow();
    void shareThis() {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StartRec();
    engine::Routine AutoRec();
    engine::Routine AutoRec2();
    void BeginRecording(bool automatic);
    void Recording(bool automatic);
    void EndRecording();
    void ShowPrompt(const PromptTemplate& prompt);
    void MakePrompt(const PromptTemplate& prompt);
    bool ScreenTaken() const { return PanelOpen && PanelOpen(); }

    int recTime = 0;
    engine::TaskLifePtr _clock;
    bool _startPending = false;  // a start was asked of the host and not answered yet
    std::deque<PromptTemplate> _waitingPrompts;
};

}  // namespace features
