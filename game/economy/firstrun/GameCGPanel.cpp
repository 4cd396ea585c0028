/*
 * Plays the chat as a chain of taps and timed routines. Start brings up the first reply button; a
 * tap hides its button and starts a routine, which reveals the bubbles and then the next button.
 * The last routine closes the panel, stores the key that keeps the chat from playing again and may
 * hand over to GuidPanel.
 */
#include "game/economy/firstrun/GameCGPanel.h"

#include "engine/async/Awaiters.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toast.h"
#include "game/app/data/SaveKeys.h"
#include "game/economy/firstrun/GuidPanel.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

namespace {
void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundManager::Click);
}
}  // namespace

void GameCGPanel::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void GameCGPanel::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetSceneObject().SetActive(shown);
}

void GameCGPanel::Start() {
    if (orvik::Prefstore::HasKey(SaveKeys::MyChatGuide)) return;
    // Stays true after the chat has ended; it tells that the chat started, not that it is still on
    // screen.
    _playing = true;
    FadeTo(1, FadeInSeconds);
    // Taps are taken from the start of the fade; the first button follows after 2 s, about when
    // the fade ends.
    LetPanelTakeTaps(myCG.Get(), true);
    if (engine::Button* b = MyChatBtns_1.Get()) b->OnClick().AddListener([this] { Reply1(); }, this);
    if (engine::Button* b = MyChatBtns_2.Get()) b->OnClick().AddListener([this] { Reply2(); }, this);
    if (engine::Button* b = MyChatBtns_3.Get()) b->OnClick().AddListener([this] { Reply3(); }, this);
    StartRoutine(ShowFirstReply());
}

void GameCGPanel::FadeTo(float alpha, float seconds) {
    engine::CanvasGroup* group = myCG.Get();
    if (!group) return;
    // The tween holds a Ref and looks it up on each step, so a group destroyed in mid-fade is
    // simply skipped.
    engine::Ref<engine::CanvasGroup> target = myCG;
    engine::Tweens::Float(this, group->Alpha(), alpha, seconds, [target](float a) {
        if (engine::CanvasGroup* g = target.Get()) g->SetAlpha(a);
    })->SetEase(engine::Ease::OutQuad);
}

engine::Routine GameCGPanel::ShowFirstReply() {
    co_await engine::Delay(2.0);
    SetShown(MyChatBtns_1, true);
}

void GameCGPanel::Reply1() {
    PlayClick();
    SetShown(MyChatBtns_1, false);
    StartRoutine(AfterReply1());
}

void GameCGPanel::Reply2() {
    PlayClick();
    SetShown(MyChatBtns_2, false);
    StartRoutine(AfterReply2());
}

void GameCGPanel::Reply3() {
    PlayClick();
    SetShown(MyChatBtns_3, false);
    StartRoutine(AfterReply3());
}

// Counted from the tap: bubble at 0.01 s, toast at 1.01, her answers at 3.01 and 5.01, next button
// at 6.01.
engine::Routine GameCGPanel::AfterReply1() {
    co_await engine::Delay(0.01);
    SetShown(MyChat_1, true);
    co_await engine::Delay(1.0);
    engine::Toast::Show("数小时后....", engine::ToastPosition::Center);
    co_await engine::Delay(2.0);
    SetShown(XMChat_1, true);
    co_await engine::Delay(2.0);
    SetShown(XMChat_2, true);
    co_await engine::Delay(1.0);
    SetShown(MyChatBtns_2, true);
}

engine::Routine GameCGPanel::AfterReply2() {
    co_await engine::Delay(0.01);
    SetShown(MyChat_2, true);
    co_await engine::Delay(1.0);
    engine::Toast::Show("你被拉黑了....", engine::ToastPosition::Center);
    co_await engine::Delay(2.0);
    SetShown(MyChatBtns_3, true);
}

engine::Routine GameCGPanel::AfterReply3() {
    co_await engine::Delay(0.01);
    SetShown(MyChat_3, true);
    co_await engine::Delay(2.0);
    engine::Toast::Show("努力赚钱去吧!", engine::ToastPosition::Center);
    FadeTo(0, FadeOutSeconds);
    LetPanelTakeTaps(myCG.Get(), false);
    // Stored only in this last step, so leaving the chat earlier keeps the key absent.
    orvik::Prefstore::SetInt(SaveKeys::MyChatGuide, 1);
    co_await engine::Delay(0.5);
    // Half a second into the one-second fade-out, so the hint appears while the chat is still
    // vanishing.
    if (!orvik::Prefstore::HasKey(SaveKeys::MyTouchAddCarGuide))
        if (GuidPanel* guide = GuidPanel::Instance()) guide->ShowOrHideAddCar_01(true);
}

}  // namespace tarnwick
