/*
 * Takes a recording from request to prompt: BeginRecording asks the host, Recording turns the
 * display on and starts the clock, EndRecording turns the display off. Taps and the timed start
 * meet in BeginRecording; a second tap and the time limit both go through EndRecording to
 * ShowPrompt. Recing, _startPending and _clock carry the state between these steps, and Update
 * hands out prompts that had to wait.
 */
#include "features/host/ShareManager.h"

#include <cstdio>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/ui/Toast.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/host/ShowRecPre.h"
#include "game/app/data/SaveKeys.h"
#include "services/psdk/PSDK.h"
#include "services/storage/Prefstore.h"

namespace features {

using orvik::Prefstore;

void ShareManager::Start() {
    if (engine::Button* b = StartOrStopRecBtn.Get())
        b->OnClick().AddListener([this] { OnClickBnts(); }, this);
    if (engine::Image* image = Bnts.Get()) image->SetSprite(BtnImage[0]);
    StartRoutine(AutoRec());
}

void ShareManager::SetRecTime(int value) {
    recTime = value;
    if (engine::Label* label = RecTime_T.Get()) {
        // Clamps the shown text while recTime keeps the raw value. 75 reads 01:15, and minutes
        // wrap at 100 so the text fits the buffer.
        const int shown = value < 0 ? 0 : value;
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", (shown / 60) % 100, shown % 60);
        label->SetText(text);
    }
}

void ShareManager::BeginRecording(bool automatic) {
    if (_startPending) return;
    _startPending = true;
    engine::Ref<ShareManager> self(this);
    StartAnswer answer = [self, automatic](bool recording, const std::string& message) {
        ShareManager* me = self.Get();
        // The answer may come after this object is gone, hence the handle. With no request
        // pending, a repeated answer is ignored.
        if (!me || !me->_startPending) return;
        me->_startPending = false;
        if (!recording) {
            engine::Log::Warning("录屏未开始:" + message);
            return;
        }
        me->Recording(automatic);
    };
    // With neither HostStartRec nor an SDK the refusal is given here, which frees _startPending
    // for the next try.
    if (HostStartRec)
        HostStartRec(std::move(answer));
    else if (orvik::PSDK* psdk = orvik::PSDK::Instance())
        psdk->StartRec(std::move(answer));
    else
        answer(false, "NO SDK");
}

void ShareManager::Recording(bool automatic) {
    if (Recing) return;
    // Nothing here sets AutoRecing back, so after one automatic recording AutoStartRecing returns
    // at once.
    if (automatic) AutoRecing = true;
    if (engine::Image* image = Bnts.Get()) image->SetSprite(BtnImage[1]);
    // Must be set before StartRec begins, because its loop runs while Recing is true.
    Recing = true;
    if (engine::SceneObject* tip = ShowTimeTip.Get()) tip->SetActive(true);
    SetRecTime(0);
    // One clock at a time: a stop and a quick restart must not leave the old one counting.
    if (_clock) StopRoutine(_clock);
    _clock = StartRoutine(StartRec());
}

void ShareManager::EndRecording() {
    if (orvik::PSDK* psdk = orvik::PSDK::Instance()) psdk->StopRec(nullptr);
    if (engine::Image* image = Bnts.Get()) image->SetSprite(BtnImage[0]);
    Recing = false;
    if (engine::SceneObject* tip = ShowTimeTip.Get()) tip->SetActive(false);
}

// Over an open panel a prompt would cover what the player is doing, so it waits its turn.
void ShareManager::ShowPrompt(const PromptTemplate& prompt) {
    if (!prompt) return;
    // A new prompt queues behind those already waiting even when the screen is free, which keeps
    // their order.
    if (_waitingPrompts.empty() && !ScreenTaken()) {
        MakePrompt(prompt);
        return;
    }
    _waitingPrompts.push_back(prompt);
}

void ShareManager::Update() {
    if (_waitingPrompts.empty() || ScreenTaken()) return;
    // One prompt per call, so ScreenTaken is asked again before the next one.
    const PromptTemplate prompt = std::move(_waitingPrompts.front());
    _waitingPrompts.pop_front();
    MakePrompt(prompt);
}

void ShareManager::MakePrompt(const PromptTemplate& prompt) {
    if (ShowRecPre* shown = prompt(ShowTrans.Get())) {
        shown->mySRPanel = mySRPanel;
        shown->shareManager = this;
    }
}

void ShareManager::OnClickBnts() {
    if (!Recing) {
        BeginRecording(false);
        return;
    }
    EndRecording();
    if (_clock) {
        StopRoutine(_clock);
        _clock.reset();
    }
    // EndRecording leaves recTime standing, so it still holds the finished length: 5 gives the
    // toast, 6 a prompt.
    if (recTime <= MinimumSeconds) {
        engine::Toast::Show("时间低于5秒");
        return;
    }
    ShowPrompt(ShareTipsPre);
}

engine::Routine ShareManager::StartRec() {
    while (Recing) {
        co_await engine::Delay(1);
        SetRecTime(recTime + 1);
        // Tick 61 is the first above the limit. stopRec clears Recing, so the loop ends by itself
        // and the routine is not stopped from inside.
        if (recTime > LimitSeconds) stopRec();
    }
}

void ShareManager::stopRec() {
    EndRecording();
    ShowPrompt(AutoRecing ? ShareMSTipsPre : ShareTipsPre);
}

void ShareManager::shareBntsShow() {
    if (engine::SceneObject* buttons = ShowShareBtns.Get()) buttons->SetActive(true);
}

void ShareManager::AutoStartRecing() {
    if (Recing || AutoRecing) return;
    BeginRecording(true);
}

engine::Routine ShareManager::AutoRec() {
    co_await engine::Delay(120);
    if (!Prefstore::HasKey(FeatureSaveKeys::FirstShareGame) &&
        Prefstore::HasKey(tarnwick::SaveKeys::MyTouchAddCarGuide) &&
        Prefstore::HasKey(tarnwick::SaveKeys::MyChatGuide))
        AutoStartRecing();
}

engine::Routine ShareManager::AutoRec2() {
    co_await engine::Delay(300);
    if (!Prefstore::HasKey(FeatureSaveKeys::FirstShareGame) &&
        Prefstore::HasKey(tarnwick::SaveKeys::MyTouchAddCarGuide) &&
        Prefstore::HasKey(tarnwick::SaveKeys::MyChatGuide))
        AutoStartRecing();
}

}  // namespace features
