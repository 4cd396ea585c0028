/*
 * Runs the tutorial as a chain driven by the stored step count. Each change of the count calls
 * OnStepsCompleted, which sets up one step and its watchers; when the step's condition holds,
 * AdvanceTutor drops those watchers and raises the count, which starts the next step. Everything
 * that belongs to the current step, the finger's pulse included, sits in tutDisposable, so
 * clearing it ends the step as a whole.
 */
#include "game/world/tutorial/STutor.h"

#include <gmpxx.h>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/routines/CorCol.h"
#include "framework/ui/UIM.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/world/tutorial/UIPTutorFinger.h"
#include "game/world/tutorial/UIPTutorText.h"

namespace tarnwick {

engine::Task<void> STutor::OnSystemEnable() {
    _mData = co_await quillon::Managers::ResolveAsync<MData>();
    _mWorld = co_await quillon::Managers::ResolveAsync<MWorld>();
    _mConfig = co_await quillon::Managers::ResolveAsync<MConfig>();
    if (!_mData || !_mWorld || !_mConfig || !_mConfig->Core()) {
        engine::Log::Warning("[STutor]: a manager the tutorial needs is missing; no tutorial runs");
        co_return;
    }
    // The stored count stays untouched here, so the tutorial picks up at the same step once the
    // setting is off.
    if (_mConfig->Dev() && _mConfig->Dev()->SkipTutorial) co_return;
    _pFinger = co_await quillon::UIM::ResolveUIEntityAsync<UIPTutorFinger>(30.0f);
    if (!_pFinger) {
        engine::Log::Warning("[STutor]: the tutorial finger is not registered; no tutorial runs");
        co_return;
    }
    co_await engine::NextFrame();
    engine::Ref<STutor> self(this);
    // Subscribed last because the first call comes with the subscription and sets up the stored
    // step at once, using the managers and the finger resolved above.
    LifetimeDisposables().Add(_mData->TutorialStepsCompleted.Subscribe([self](std::int32_t steps) {
        if (STutor* tutor = self.Get()) tutor->OnStepsCompleted(steps);
    }));
}

void STutor::OnStepsCompleted(int steps) {
    MData* data = _mData.Get();
    const MConfig* config = _mConfig.Get();
    if (!data || !config || !config->Core()) return;
    const CoreConfig& core = *config->Core();
    // The watchers outlive this call: they hold the save data by handle.
    const engine::Ref<MData> d = _mData;
    const auto money = [d] { return d ? d->Money.Value() : mpz_class(0); };
    // The counter is a pointer to member, so one reader serves cars, merges and unlocks. A lost
    // data handle reads as 0, which keeps a step from counting as done.
    const auto count = [d](engine::ReactiveProperty<std::int32_t> MData::*counter) {
        return d ? (d.Get()->*counter).Value() : 0;
    };
    switch (steps) {
        case 0:
            PurchaseStep(
                m_AddCarBtn, [money, cost = core.SpawnCost] { return money() >= cost; },
                [count] { return count(&MData::CarsBought) > 0; }, data->Money, data->CarsBought);
            break;
        case 1:
            PurchaseStep(
                m_MergeBtn,
                [money, count, cost = core.MergeCost] {
                    // CarsBought is part of the condition, so it is also among the watched values
                    // below; the finger can then appear on the purchase that brings the count to
                    // 2, not just on a change of money.
                    return money() >= cost && count(&MData::CarsBought) == 2;
                },
                [count] { return count(&MData::MergesBought) > 0; }, data->Money, data->CarsBought,
                data->MergesBought);
            break;
        case 2:
            TapStep();
            break;
        case 3:
            PurchaseStep(
                m_AddAreaBtn, [money, cost = core.UnlockCost] { return money() >= cost; },
                [count] { return count(&MData::UnlocksBought) > 0; }, data->Money, data->UnlocksBought);
            break;
        default:
            break;  // the tutorial is over
    }
}

// The watched values must include everything that canAfford and isDone read, since nothing else
// makes them run again.
template <typename... Watched>
void STutor::PurchaseStep(const engine::Ref<engine::SceneObject>& button, std::function<bool()> canAfford,
                          std::function<bool()> isDone, Watched&... watched) {
    if (isDone()) {
        AdvanceTutor();
        return;
    }
    // Placed before the watchers are added, because their first evaluation may already show the
    // finger.
    SetupPromptToClick(button);
    engine::Ref<STutor> self(this);
    // One evaluation per change of any watched value; the first runs now, with the subscription.
    auto evaluate = [self, canAfford, isDone](const auto&) {
        STutor* tutor = self.Get();
        if (!tutor) return;
        if (isDone()) {
            tutor->AdvanceTutor();
            return;
        }
        tutor->ShowFinger(canAfford());
    };
    (tutDisposable.Add(watched.Subscribe(evaluate)), ...);
}

void STutor::TapStep() {
    MWorld* world = _mWorld.Get();
    if (!world) return;
    // A map that is already boosted passes the step without the text panel ever opening.
    if (world->SpeedIncreased.Value()) {
        AdvanceTutor();
        return;
    }
    RunTask(quillon::UIM::ShowPanel<UIPTutorText>());
    engine::Ref<STutor> self(this);
    // The value false is ignored, so the call made on subscribing leaves the panel open until a
    // boost starts.
    tutDisposable.Add(world->SpeedIncreased.Subscribe([self](bool boosted) {
        STutor* tutor = self.Get();
        if (!tutor || !boosted) return;
        tutor->RunTask(quillon::UIM::HidePanel<UIPTutorText>());
        tutor->AdvanceTutor();
    }));
}

void STutor::SetupPromptToClick(const engine::Ref<engine::SceneObject>& button) {
    UIPTutorFinger* finger = _pFinger.Get();
    if (!finger) return;
    if (engine::SceneObject* target = button.Get()) {
        // A button of the canvas is placed by its layout: its centre is that of its rectangle.
        const auto* rect = target->GetComponent<engine::RectTransform>();
        const engine::Vector3 at = target->GetTransform().Position();
        finger->Move(rect ? rect->WorldRect().Center() : engine::Vector2{at.x, at.y});
    } else {
        engine::Log::Warning("[STutor]: the button of this tutorial step is missing");
    }
    // The pulse runs whether or not the finger is shown. It is stopped with the step; otherwise
    // the next step's pulse would scale the same finger alongside it.
    engine::TaskLifePtr pulse = StartRoutine(Pulse(_pFinger));
    engine::Ref<STutor> self(this);
    tutDisposable.Add(engine::Disposable::Create([self, pulse] {
        if (STutor* tutor = self.Get()) tutor->StopRoutine(pulse);
    }));
}

void STutor::ShowFinger(bool shown) {
    UIPTutorFinger* finger = _pFinger.Get();
    // Watchers ask again at every change of the balance, so a repeated request must not start
    // another Show or Hide.
    if (!finger || shown == _fingerWanted) return;
    _fingerWanted = shown;
    RunTask(shown ? finger->Show() : finger->Hide());
}

void STutor::AdvanceTutor() {
    // Cleared before the count is raised: the new count sets up the next step, whose watchers go
    // into this same tutDisposable and would be lost if it were cleared afterwards.
    tutDisposable.Clear();
    ShowFinger(false);
    if (MData* data = _mData.Get())
        data->TutorialStepsCompleted.SetValue(data->TutorialStepsCompleted.Value() + 1);
}

// One beat takes about 1.5 seconds: 0.25 growing, 0.75 held large, 0.25 shrinking and 0.25 held
// small.
engine::Routine STutor::Pulse(engine::Ref<UIPTutorFinger> finger) {
    for (;;) {
        if (UIPTutorFinger* f = finger.Get()) co_await f->Scale(PulseUpScale, PulseScaleSeconds);
        co_await quillon::CorCol::Delay(PulseHoldUpSeconds);
        if (UIPTutorFinger* f = finger.Get()) co_await f->Scale(PulseDownScale, PulseScaleSeconds);
        co_await quillon::CorCol::Delay(PulseHoldDownSeconds);
        // Without this exit the loop would go on with delays alone after the finger is gone.
        if (!finger) co_return;
    }
}

}  // namespace tarnwick
