/*
 * Runs the rival's panel from button clicks bound in Start, a per-frame idle timer and delayed
 * routines. A gift click asks for a rewarded video, whose callback counts it where several are
 * needed, then raises the meter and makes her speak. The meter and both counters change through
 * setters that keep field, store and label in step. Opening needs enough areas, and the first
 * opening also starts a scripted dialogue that passes from routine to button and back.
 */
#include "features/showoff/HTSYManager.h"

#include <limits>

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toast.h"
#include "features/common/FeatureSaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/storage/Prefstore.h"

namespace features {

using orvik::Prefstore;

namespace {
void Toast(const std::string& text) {
    engine::Toast::Show(text, engine::ToastPosition::Center);
}
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetSceneObject().SetActive(shown);
}
}  // namespace

// Looks the data up again whenever the reference is empty; the result can still be null, so
// callers check it.
tarnwick::MData* HTSYManager::Data() {
    if (!M_data) M_data = tarnwick::MData::Resolve();
    return M_data.Get();
}

void HTSYManager::PlayClick() {
    if (auto* sound = tarnwick::SoundManager::Instance()) sound->PlaySound(1);
}

void HTSYManager::SetIntimacy(int value) {
    intimacy = value;
    Prefstore::SetInt(FeatureSaveKeys::HTSYintimacy, intimacy);
    if (IntimacyText) IntimacyText->SetText(std::to_string(intimacy));
}

void HTSYManager::RaiseIntimacy(int by) {
    // The meter has no upper limit, but it never wraps round to a negative value.
    const int most = std::numeric_limits<int>::max();
    // Comparing with most - by avoids the overflow that intimacy + by could cause. With by = 10, a
    // meter 3 below the limit stops at the limit.
    SetIntimacy(intimacy > most - by ? most : intimacy + by);
}

void HTSYManager::SetGift_2_AdsNums(int value) {
    gift_2_AdsNums = value;
    Prefstore::SetInt(FeatureSaveKeys::HTSYGift2Ads, gift_2_AdsNums);
    if (Gift_2_Ads_T) Gift_2_Ads_T->SetText("(" + std::to_string(gift_2_AdsNums) + "/2)");
}

void HTSYManager::SetGift_3_AdsNums(int value) {
    gift_3_AdsNums = value;
    Prefstore::SetInt(FeatureSaveKeys::HTSYGift3Ads, gift_3_AdsNums);
    if (Gift_3_Ads_T) Gift_3_Ads_T->SetText("(" + std::to_string(gift_3_AdsNums) + "/3)");
}

// Accepts 0 to high inclusive; anything else is logged and restarts the count at 0.
int HTSYManager::StoredCounter(const char* key, int high) {
    const int value = Prefstore::GetInt(key, 0);
    if (value >= 0 && value <= high) return value;
    LogError(std::string("The stored \"") + key + "\" is " + std::to_string(value) + "; it is read as 0");
    return 0;
}

void HTSYManager::Start() {
    auto on = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (button) button->OnClick().AddListener(std::move(action), this);
    };
    on(OpenHTSYBtn, [this] { OpenHTSY(); });
    on(CloseHTSYBtn, [this] {
        PlayClick();
        OpenOrHideMyPanel(false);
    });
    // Read without StoredCounter because the meter has no upper bound, so a negative value is the
    // one case to reject.
    int stored = Prefstore::GetInt(FeatureSaveKeys::HTSYintimacy, 0);
    if (stored < 0) {
        LogError("The stored anger meter is " + std::to_string(stored) + "; it is read as 0");
        stored = 0;
    }
    SetIntimacy(stored);
    // The limits are one below the videos needed, as CountVideo stores 0 on completion: a gift of
    // two videos is stored as 0 or 1, one of three as 0 to 2. Going through the setters also fills
    // the labels.
    SetGift_2_AdsNums(StoredCounter(FeatureSaveKeys::HTSYGift2Ads, 1));
    SetGift_3_AdsNums(StoredCounter(FeatureSaveKeys::HTSYGift3Ads, 2));
    on(Gift_1_Btn, [this] { sendGift1(); });
    on(Gift_2_Btn, [this] { sendGift2(); });
    on(Gift_3_Btn, [this] { sendGift3(); });
    StartRoutine(ShowClickTips());
    on(MyDialogBtn[0], [this] { ClickMyDialogBtn1(); });
    on(MyDialogBtn[1], [this] { ClickMyDialogBtn2(); });
    on(angryBtns, [this] { OnClickXMangry(); });
}

void HTSYManager::OpenHTSY() {
    PlayClick();
    tarnwick::MData* data = Data();
    // Missing data is treated like too few areas, so the panel stays closed.
    if (!data || data->AreasOpened.Value() < AreasNeeded) {
        Toast("解锁30个省份后可进入");
        return;
    }
    // The key is written as the dialogue starts, not when it ends, so a dialogue broken off midway
    // does not play again.
    if (!Prefstore::HasKey(FeatureSaveKeys::OpenHTSY)) {
        StartRoutine(ShowDialogpanel());
        Prefstore::SetInt(FeatureSaveKeys::OpenHTSY, 1);
    }
    OpenOrHideMyPanel(true);
}

void HTSYManager::OpenOrHideMyPanel(bool show) {
    isShow = show;
    tarnwick::ShowPanel(MyPanelCanvas.Get(), show);
}

// Runs from Start for as long as the routine lives, whether or not the panel is open. The hint
// appears at 60 s, hides at 70 s and returns at 130 s.
engine::Routine HTSYManager::ShowClickTips() {
    co_await engine::Delay(HintFirstWait);
    for (;;) {
        engine::SceneObject* hint = nullptr;
        if (OpenHTSYBtn && OpenHTSYBtn->GetSceneObject().ChildCount() > 2)
            hint = OpenHTSYBtn->GetSceneObject().Child(2);
        if (hint) hint->SetActive(true);
        co_await engine::Delay(HintShown);
        // The button is checked and its child fetched again, since either may have gone during the
        // wait.
        if (OpenHTSYBtn && OpenHTSYBtn->GetSceneObject().ChildCount() > 2)
            OpenHTSYBtn->GetSceneObject().Child(2)->SetActive(false);
        co_await engine::Delay(HintPause);
    }
}

void HTSYManager::RefreshDialog() {
    // The countdown stands still while the panel is hidden. It starts at 0, so she speaks on the
    // first update after the first opening.
    if (!isShow) return;
    intimateInteractionTime -= engine::Time::DeltaTime();
    if (intimateInteractionTime > 0) return;
    // The flag silences the idle line, but the timer still restarts, so the next attempt is a full
    // interval away.
    if (!intimateInteraction) dialogShow();
    intimateInteractionTime = IdleLineSeconds;
}

void HTSYManager::Say(const std::string& text) {
    engine::SceneObject* bubble = dialogBox.Get();
    if (dialogBox_text) dialogBox_text->SetText(text);
    if (!bubble) return;
    // Stops the earlier animation so that two tweens do not write the same scale; the bubble then
    // grows from 0 to 2 in half a second.
    if (_bubble) _bubble->Kill();
    bubble->GetTransform().SetLocalScale({0, 0, 0});
    // The tween outlives this call, so it holds a reference it can test rather than the raw
    // pointer.
    engine::Ref<engine::SceneObject> target = bubble;
    _bubble = engine::Tweens::Vec3(this, {0, 0, 0}, {2, 2, 2}, 0.5f, [target](const engine::Vector3& s) {
        if (target) target->GetTransform().SetLocalScale(s);
    });
}

void HTSYManager::dialogShow() {
    if (HTSYDialogue.empty()) {
        LogError("The rival's list of lines is empty; she stays silent");
        return;
    }
    Say(HTSYDialogue[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(HTSYDialogue.size())))]);
}

// Restarts the idle timer, so a random line does not replace this one for the next 10 s.
void HTSYManager::dialogShow(const std::string& text) {
    Say(text);
    intimateInteractionTime = IdleLineSeconds;
}

void HTSYManager::SpawnFx() {
    if (FxPre && FxParentTrans) FxPre(*FxParentTrans);
}

// The setter is passed as a member pointer so that both gifts share the counting. With needed = 3,
// counts 0 and 1 are stored as 1 and 2 and return false; the third video stores 0 and returns
// true.
bool HTSYManager::CountVideo(int counter, int needed, void (HTSYManager::*set)(int)) {
    const int watched = counter + 1;
    if (watched < needed) {
        (this->*set)(watched);
        Toast("观看成功");
        return false;
    }
    (this->*set)(0);
    return true;
}

// Needs a single video, so it has no counter and rewards at once in the callback.
void HTSYManager::sendGift1() {
    PlayClick();
    tarnwick::ShowRewardedVideo(*this, "炫耀包包", [this] {
        Toast("炫耀成功!怒气值+2");
        RaiseIntimacy(2);
        dialogShow("切,我家老王也买得起!");
    });
}

void HTSYManager::sendGift2() {
    PlayClick();
    tarnwick::ShowRewardedVideo(*this, "炫耀超跑", [this] {
        // The counter is read when the callback runs, not at the click; an unfinished count ends
        // here with no reward.
        if (!CountVideo(gift_2_AdsNums, 2, &HTSYManager::SetGift_2_AdsNums)) return;
        Toast("炫耀成功!怒气值+5");
        RaiseIntimacy(5);
        dialogShow("这跑车挺帅的,二宝你玩真的???");
        SpawnFx();
    });
}

void HTSYManager::sendGift3() {
    PlayClick();
    tarnwick::ShowRewardedVideo(*this, "炫耀顶级别墅", [this] {
        if (!CountVideo(gift_3_AdsNums, 3, &HTSYManager::SetGift_3_AdsNums)) return;
        Toast("炫耀成功!怒气值+10");
        RaiseIntimacy(10);
        dialogShow("啊?这真的是你的吗!!!");
        SpawnFx();
    });
}

// Both lines and both reply buttons are hidden first; the opening line follows after 0.3 s and its
// reply button a second later. The dialogue then waits for ClickMyDialogBtn1.
engine::Routine HTSYManager::ShowDialogpanel() {
    SetShown(Dialogpanel_Bg, true);
    for (int i = 0; i < 2; ++i) {
        SetShown(DialogXMShow[i], false);
        SetShown(MyDialogBtn[i], false);
    }
    co_await engine::Delay(0.3);
    SetShown(DialogXMShow[0], true);
    co_await engine::Delay(1.0);
    SetShown(MyDialogBtn[0], true);
}

void HTSYManager::ClickMyDialogBtn1() {
    PlayClick();
    // Hidden before the routine starts, so a second tap cannot start it twice.
    SetShown(MyDialogBtn[0], false);
    StartRoutine(IEClickMyDialogBtn1());
}

// The first line goes after 0.5 s, the second appears at 1 s and the closing button at 2 s.
engine::Routine HTSYManager::IEClickMyDialogBtn1() {
    co_await engine::Delay(0.5);
    SetShown(DialogXMShow[0], false);
    co_await engine::Delay(0.5);
    SetShown(DialogXMShow[1], true);
    co_await engine::Delay(1.0);
    SetShown(MyDialogBtn[1], true);
}

void HTSYManager::ClickMyDialogBtn2() {
    PlayClick();
    SetShown(Dialogpanel_Bg, false);
    Toast("快炫耀财富让小美打脸吧!");
}

void HTSYManager::OnClickXMangry() {
    PlayClick();
    // Reaching 100 does not use up the meter, so each later click opens the panel again.
    if (intimacy >= AngerNeeded) {
        StartRoutine(ShowAngryPanel());
    } else {
        Toast("怒气值达到100后开启");
    }
}

engine::Routine HTSYManager::ShowAngryPanel() {
    SetShown(angryPanel, true);
    co_await engine::Delay(AngryPanelSeconds);
    SetShown(angryPanel, false);
}

}  // namespace features
