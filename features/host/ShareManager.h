#pragma once
// Screen recording through the host: the record button starts and stops it, a clock runs while
// it records and stops it past 60 s, one automatic recording starts 120 s after start for a
// player past the first-run guides, and a share prompt follows each recording of more than 5 s.
#include <array>
#include <functional>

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
    static constexpr const char* FirstShareGame = "FirstShareGame";
    static constexpr int MinimumSeconds = 5;
    static constexpr int LimitSeconds = 60;
    // Makes one prompt under the parent and answers its ShowRecPre.
    using PromptTemplate = std::function<ShowRecPre*(engine::SceneObject* parent)>;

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

    int RecTime() const { return recTime; }
    void SetRecTime(int value);

    void OnClickBnts();
    void AutoStartRecing();
    void stopRec();
    void shareBntsShow();
    void shareThis() {}

protected:
    void Start() override;

private:
    engine::Routine StartRec();
    engine::Routine AutoRec();
    engine::Routine AutoRec2();
    void BeginRecording();
    void EndRecording();
    void ShowPrompt(const PromptTemplate& prompt);

    int recTime = 0;
    engine::TaskLifePtr _clock;
};

}  // namespace features
