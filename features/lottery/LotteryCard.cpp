/*
 * Runs a scratch card from cover to payout. Awake lays the surface and subscribes to it, Start
 * draws the card and wires the buttons, and the progress stream or the timed opening leads to
 * EndScratch, which settles the price, judges the lines and pays. The follow-up buttons then pay
 * again, or open another card through the panel and close this one. The flags _ended, _doubled,
 * _seriesBought and _closing keep each of these steps from happening twice.
 */
#include "features/lottery/LotteryCard.h"

#include <cmath>
#include <cstdio>

#include "engine/async/Awaiters.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "features/lottery/LotteryPanel.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/sound/SoundManager.h"
#include "services/storage/Prefstore.h"

namespace features {

using tarnwick::PaletteColour;

std::string FormatPercent(float fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", double(fraction) * 100.0);
    return text;
}

void LotteryCard::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetSceneObject().SetActive(shown);
}

void LotteryCard::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void LotteryCard::SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

mpz_class LotteryCard::Price() const {
    const LotteryPanel* panel = myLotteryPanel.Get();
    return panel ? panel->PriceOf(Kind()) : mpz_class(0);
}

void LotteryCard::Awake() {
    CreateErasure();
}

void LotteryCard::CreateErasure() {
    engine::Image* mask = maskImg.Get();
    // Without a cover there is no surface and no progress to follow; the buttons are still wired
    // in Start.
    if (!mask) {
        LogError("没有刮奖的遮罩图片");
        return;
    }
    // The surface lies exactly over the cover picture and draws it from now on.
    engine::SceneObject* erasure = engine::CreateUIObject("ScratchErasure", &mask->GetSceneObject());
    engine::RectTransform::Of(*erasure).Stretch();
    auto* surface = erasure->AddComponent<engine::ScratchSurface>();
    surface->SetBrushRadius(brush);
    surface->CoverImage(*mask);
    cardManager = surface;
    engine::Ref<LotteryCard> self(this);
    _progressSubscription = surface->OnProgress().Subscribe([self](float p) {
        if (self) self->OnScratchProgress(p);
    });
    _completionSubscription = surface->OnCompleted().Subscribe([self](float p) {
        if (self) self->OnScratchCompleted(p);
    });
}

// Several paths may call this on the same card; the null tests and resets make a repeat do
// nothing.
void LotteryCard::Unsubscribe() {
    if (_progressSubscription) _progressSubscription->Dispose();
    if (_completionSubscription) _completionSubscription->Dispose();
    _progressSubscription.reset();
    _completionSubscription.reset();
}

// Destroys the surface's own child object and leaves the cover image it was laid over.
void LotteryCard::DestroyErasure() {
    if (engine::ScratchSurface* surface = cardManager.Get())
        engine::SceneObject::Destroy(&surface->GetSceneObject());
    cardManager = nullptr;
}

void LotteryCard::Start() {
    Init();
    Wire(CloseThisBtns, &LotteryCard::CloseThisPanel);
    Wire(ErasureAgainBtns, &LotteryCard::ErasureAgain);
    Wire(DoubleGetIt, &LotteryCard::DoubleGet);
    Wire(ComboLotteryBtns, &LotteryCard::ComboLotteryNext);
    Wire(OpenComboBtns, &LotteryCard::OpenCombo);
    AfterSetUp();
}

void LotteryCard::Wire(const engine::Ref<engine::Button>& button, void (LotteryCard::*action)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    // The sound is fetched after the action without touching a member, since the action may have
    // closed the card.
    b->OnClick().AddListener(
        [this, action] {
            (this->*action)();
            if (tarnwick::SoundManager* sound = tarnwick::SoundManager::Instance()) sound->PlaySound(1);
        },
        this);
}

void LotteryCard::Init() {
    SetShown(CloseThisBtns, !ComboLottery);
}

void LotteryCard::OnScratchProgress(float progress) {
    // Written before the threshold test, so the label also shows the progress that ends the card.
    SetText(progressText, FormatPercent(progress));
    if (progress >= Threshold() && !_ended) {
        EndScratch();
        DestroyErasure();
    }
}

void LotteryCard::OnScratchCompleted(float progress) {
    // Drops both streams, so no later progress overwrites the final text. The payout is left to
    // EndScratch.
    Unsubscribe();
    SetText(progressText, FormatPercent(progress));
    if (engine::Label* label = progressText.Get()) label->SetColor(PaletteColour("ui_done"));
}

void LotteryCard::EndScratch() {
    // A series card may be scratched past its threshold and then reach its timed opening: it
    // ends, pays and counts down once.
    if (_ended || _closing) return;
    _ended = true;
    // The prize and the end of the card's note reach the disk together.
    orvik::Prefstore::Commit commit;
    SettlePaid();
    // An end by scratching cancels a timed opening that is still waiting.
    if (_nowOpen) StopRoutine(_nowOpen);
    _nowOpen.reset();
    Log("刮奖结束");
    Unsubscribe();
    if (engine::Image* mask = maskImg.Get()) mask->GetSceneObject().SetActive(false);
    // Must come before the WinTotal test below, because JudgeWins is what fills WinTotal.
    JudgeWins();
    SetShown(OpenComboBtns, false);
    SetShown(CloseThisBtns, true);
    if (ComboLottery) {
        // Counts this card off, so ComboLotteryNext passes on the cards still left: 10 becomes 9.
        lotteryCount -= 1;
        SetShown(ComboLotteryBtns, true);
    } else if (engine::Button* again = ErasureAgainBtns.Get()) {
        engine::SceneObject& o = again->GetSceneObject();
        if (o.ChildCount() > 0)
            if (auto* label = o.Child(0)->GetComponent<engine::Label>()) label->SetText(BuyAgainText());
        o.SetActive(true);
    }
    // A card without a win plays no prize sound and offers no doubling.
    if (WinTotal != 0) {
        if (tarnwick::SoundManager* sound = tarnwick::SoundManager::Instance()) sound->PlaySound(0);
        PayWinTotal();
        SetShown(DoubleGetIt, true);
    }
}

void LotteryCard::SettlePaid() {
    if (PaidPrice <= 0) return;
    LotteryPanel::NoteUnscratched(-PaidPrice);
    // Zeroing makes a second call return early. A card bought for 500 takes 500 off the note when
    // it ends, and closing it later takes nothing more.
    PaidPrice = 0;
}

// Pays WinTotal once per call and leaves it unchanged, so DoubleGet can pay the same sum again: a
// win of 300 gives 300 at the end and 300 after the video, 600 in all.
void LotteryCard::PayWinTotal() {
    LotteryPanel* panel = myLotteryPanel.Get();
    if (!panel) {
        LogError("刮奖卡没有商店，不能领奖");
        return;
    }
    panel->ShowCoins();
    panel->AddMoney(WinTotal);
}

std::string LotteryCard::BuyAgainText() const {
    return tarnwick::MyNumericConversion::ConvertNumberToString(Price());
}

void LotteryCard::JudgeComboLottery() {
    _nowOpen = StartRoutine(NowOpen());
    SetShown(OpenComboBtns, false);
    // The last card of a series opens by itself too, but then behaves as a single card: EndScratch
    // offers the buy-again button instead of the next one.
    if (lotteryCount == 1) {
        ComboLottery = false;
        return;
    }
    // Shows the markers from the current position to the end of the list. With ten entries, a
    // count of 10 shows all of them and a count of 3 shows indexes 7 to 9. A count above
    // SeriesLength would give a negative start, which std::max turns into 0.
    const int first = SeriesLength - lotteryCount;
    for (int i = std::max(first, 0); i < int(ComboLotteryShow.size()); ++i)
        SetShown(ComboLotteryShow[std::size_t(i)], true);
}

engine::Routine LotteryCard::NowOpen() {
    co_await engine::Delay(SeriesOpenSeconds);
    // Cleared first, so EndScratch does not try to stop the routine it is being called from.
    _nowOpen.reset();
    EndScratch();
    DestroyErasure();
}

void LotteryCard::OpenCombo() {
    if (_closing || _seriesBought) return;
    // One series per card, however many videos were asked for before the first answer.
    tarnwick::ShowRewardedVideo(*this, "StartTenDrawsInARow",
                                [this] {
                                    // Set before the routine starts, so another video answer
                                    // arriving during its short wait is refused.
                                    _seriesBought = true;
                                    StartRoutine(OpenCombo_IE());
                                },
                                {.stillWanted = [this] { return !_seriesBought && !_closing; }});
}

// A card that has not ended is given up here without EndScratch: its lines are not judged and no
// win is paid, and CloseThisPanel takes its price off the note.
engine::Routine LotteryCard::OpenCombo_IE() {
    DestroyErasure();
    Unsubscribe();
    // The dropped card shows its whole cover again until it closes: nothing of it is revealed.
    if (engine::Image* mask = maskImg.Get()) mask->SetEnabled(true);
    co_await engine::Delay(0.1);
    // The series is requested while this card still exists, since closing destroys it.
    if (LotteryPanel* panel = myLotteryPanel.Get()) panel->OpenComboLottery(Kind());
    CloseThisPanel();
}

void LotteryCard::DoubleGet() {
    if (_closing || _doubled) return;
    // One double per card: a second video asked for while the first was showing pays nothing.
    tarnwick::ShowRewardedVideo(
        *this, "GetDoubleTheScratchPrizes",
        [this] {
            // Set before paying, so the stillWanted test turns down any later answer for this
            // card.
            _doubled = true;
            PayWinTotal();
            if (tarnwick::SoundManager* sound = tarnwick::SoundManager::Instance()) sound->PlaySound(0);
            SetShown(DoubleGetIt, false);
        },
        {.stillWanted = [this] { return !_doubled && !_closing && _ended && WinTotal != 0; }});
}

void LotteryCard::ErasureAgain() {
    if (_closing) return;
    // This card closes whatever comes of the purchase.
    if (LotteryPanel* panel = myLotteryPanel.Get()) panel->Buy(Kind());
    CloseThisPanel();
}

void LotteryCard::ComboLotteryNext() {
    if (_closing) return;
    // lotteryCount was already lowered by EndScratch, so it is passed on as it stands.
    if (LotteryPanel* panel = myLotteryPanel.Get()) panel->NextComboLottery(Kind(), lotteryCount);
    CloseThisPanel();
}

void LotteryCard::CloseThisPanel() {
    if (_closing) return;
    // Set before anything is torn down: later button actions return early, and waiting videos are
    // no longer wanted.
    _closing = true;
    // A card that has ended has PaidPrice 0 and skips this, so its price leaves the note just
    // once.
    if (PaidPrice > 0) {
        // Given up unscratched: its price stays spent, as on screen.
        orvik::Prefstore::Commit commit;
        SettlePaid();
    }
    Unsubscribe();
    DestroyErasure();
    engine::SceneObject::Destroy(&GetSceneObject());
}

}  // namespace features
