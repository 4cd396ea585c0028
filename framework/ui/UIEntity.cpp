/*
 * Plays the show and hide of one UI entity and ties the entity to its manager. A public Show or
 * Hide is handed to the manager; the sequence itself is RunSequence, entered through ShowInternal
 * and HideInternal, which the manager can reach as a friend. RunSequence plays the animation lists
 * and the virtual animation hook through PlayAnimationStep. Both directions take their token from
 * one cancellation source, so an animated run of either cancels what the other still plays. After
 * a wait, hook or signal a Ref to the entity is tested before members are touched, since the
 * entity may be gone by then.
 */
#include "framework/ui/UIEntity.h"

#include <stdexcept>

#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/routines/CorCol.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIParallel.h"
#include "framework/ui/UIToolkitAccess.h"

namespace quillon {

engine::Task<void> UIEntity::Show(bool withAnimation) {
    engine::Ref<UIManager> manager = _uiManager;
    if (!manager) {
        LogError("Couldn't show: UIManager is not available.");
        co_return;
    }
    co_await manager->ShowUIEntityInternal(this, withAnimation);
}

engine::Task<void> UIEntity::Hide(bool withAnimation) {
    engine::Ref<UIManager> manager = _uiManager;
    if (!manager) {
        LogError("Couldn't hide: UIManager is not available.");
        co_return;
    }
    co_await manager->HideUIEntityInternal(this, withAnimation);
}

void UIEntity::Awake() {
    engine::SceneObject& object = GetSceneObject();
    // Read before the wait: a start-up entity is placed and may be shown in the frame it is made.
    _canvas = &ui::EnsureCanvas(object);
    _graphicRaycaster = &ui::EnsureRaycaster(object);
    _canvasGroup = &ui::EnsureGroup(object);
    RunTask(WaitForManager());
}

engine::Task<void> UIEntity::WaitForManager() {
    engine::Ref<UIEntity> self(this);
    engine::Ref<UIManager> manager;
    try {
        manager = co_await Managers::ResolveAsync<UIManager>();
    } catch (const std::runtime_error&) {
        // The managers container is shut down: the same as finding no manager.
    }
    if (!self) co_return;
    // AdoptManager may have filled the field during the wait, and that manager is kept. A failed
    // wait therefore still ends in wired buttons when the entity was adopted meanwhile.
    if (!_uiManager) _uiManager = manager;
    if (!_uiManager) {
        LogError("Couldn't get UIManager. The entity stays inert.");
        co_return;
    }
    WireButtons();
}

void UIEntity::AdoptManager(UIManager& manager) {
    if (!_uiManager) _uiManager = &manager;
}

// Buttons are gathered once, so one added under the entity later does not raise UiButtonClicked.
// The handler holds a Ref and looks the manager up per click; a click after either is gone does
// nothing.
void UIEntity::WireButtons() {
    std::vector<engine::Button*> buttons;
    GetSceneObject().GetComponentsInChildren<engine::Button>(buttons);
    engine::Ref<UIEntity> self(this);
    for (engine::Button* button : buttons) {
        _buttons.emplace_back(button);
        _buttonClicks.Add(ui::SubscribeClick(*button, [self] {
            if (!self) return;
            if (UIManager* manager = self->_uiManager.Get()) manager->UiButtonClicked.Execute();
        }));
    }
}

engine::Task<void> UIEntity::OnCreationInternal() {
    engine::Ref<UIEntity> self(this);
    co_await OnCreation();
    for (const auto* list : {&_openAnimations, &_closeAnimations}) {
        // The Ref is tested before the list is read, because the list belongs to an entity that
        // the awaited call may have destroyed. An index, unlike an iterator, also survives the
        // list being replaced during a wait.
        for (std::size_t i = 0; self && i < list->size(); ++i) {
            engine::Ref<UIAnimation> animation = (*list)[i].Animation;
            if (animation) co_await animation->OnCreation();
        }
        if (!self) co_return;
    }
}

engine::Task<void> UIEntity::ShowInternal(bool withAnimation) {
    return RunSequence(Direction::Show, withAnimation);
}

engine::Task<void> UIEntity::HideInternal(bool withAnimation) {
    return RunSequence(Direction::Hide, withAnimation);
}

engine::Task<void> UIEntity::PlayShowAnimations() {
    return PlayAnimationStep(Direction::Show);
}

engine::Task<void> UIEntity::PlayHideAnimations() {
    return PlayAnimationStep(Direction::Hide);
}

// A show enables the canvas before its first hook and a hide disables it after its last signal.
// IsOpen changes before the animations: while a closing animation plays it is already false. An
// exception other than cancellation leaves the coroutine without the end steps.
engine::Task<void> UIEntity::RunSequence(Direction direction, bool withAnimation) {
    const bool show = direction == Direction::Show;
    engine::Ref<UIEntity> self(this);
    if (show) {
        // A canvas that is already on may belong to an entity halfway through a hide; the show
        // then goes on from that state instead of jumping to the default one.
        if (_canvas && !_canvas->Enabled()) ResetAnimationsDefaultState();
        SetCanvasShown(true);
        OnShowBegin();
    } else {
        // Cleared ahead of OnHideBegin, so what the last show bound is already released when the
        // hook runs.
        _showtimeDisposables.Clear();
        _buttonsBindingsDisposables.Clear();
        OnHideBegin();
    }
    if (!self) co_return;
    RaiseSignal(show ? &UIManager::UiEntityShowBegin : &UIManager::UiEntityHideBegin);
    if (!self) co_return;
    IsOpen.SetValue(show);
    if (!self) co_return;
    if (withAnimation) {
        bool canceled = false;
        try {
            co_await PlayAnimationStep(direction);
        } catch (const engine::OperationCanceled&) {
            canceled = true;
        }
        if (!self) co_return;
        // A cancelled run drops its end hook, end signal and canvas step. When a show overtakes a
        // hide, this keeps the older hide from switching off the canvas the show has enabled.
        if (canceled) {
            (show ? _showAnimationDisposables : _hideAnimationDisposables).Clear();
            co_return;
        }
    } else {
        // A sequence without animation still supersedes a running animated one of the other
        // direction, whose end steps would otherwise undo this one when its animations end.
        ReplaceAnimationsToken();
    }
    (show ? _showAnimationDisposables : _hideAnimationDisposables).Clear();
    if (show) {
        OnShowEnd();
    } else {
        ResetAnimationsDefaultState();
        OnHideEnd();
    }
    if (!self) co_return;
    RaiseSignal(show ? &UIManager::UiEntityShowEnd : &UIManager::UiEntityHideEnd);
    if (!self) co_return;
    if (!show) SetCanvasShown(false);
}

// The member pointer picks which signal fires; without a manager the sequence carries on and
// raises none.
void UIEntity::RaiseSignal(engine::ReactiveCommand<engine::Ref<UIEntity>> UIManager::*signal) {
    if (UIManager* manager = _uiManager.Get()) (manager->*signal).Execute(engine::Ref<UIEntity>(this));
}

void UIEntity::SetCanvasShown(bool shown) {
    if (_canvas) _canvas->SetEnabled(shown);
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(shown);
}

engine::CancellationToken UIEntity::ReplaceAnimationsToken() {
    _animationsCTS.Cancel();
    _animationsCTS = engine::CancellationTokenSource();
    return _animationsCTS.Token();
}

engine::Task<void> UIEntity::PlayAnimationStep(Direction direction) {
    const bool show = direction == Direction::Show;
    const std::vector<AnimationData> list = show ? _openAnimations : _closeAnimations;
    // BeforeStart reaches the whole list before a track starts, delayed entries included: with a
    // Delay of 0.5 it is called now and Play half a second later. The previous run is cancelled
    // only after this loop.
    for (const AnimationData& entry : list)
        if (UIAnimation* animation = entry.Animation.Get()) animation->BeforeStart();
    engine::CancellationToken token = ReplaceAnimationsToken();
    std::vector<engine::Task<void>> both;
    both.push_back(PlayAnimations(list, token));
    both.push_back(show ? ShowAnimation(token) : HideAnimation(token));
    co_await WhenAllOrFirstFailure(*this, std::move(both));
}

engine::Task<void> UIEntity::PlayAnimations(std::vector<AnimationData> list,
                                            engine::CancellationToken token) {
    std::vector<engine::Task<void>> tracks;
    for (const AnimationData& entry : list)
        if (entry.Animation) tracks.push_back(PlayTrack(entry, token));
    co_await WhenAllOrFirstFailure(*this, std::move(tracks));
}

// Static and by value, so a track needs nothing from the entity across its delay. The Ref is read
// again afterwards because the animation may have been destroyed meanwhile.
engine::Task<void> UIEntity::PlayTrack(AnimationData entry, engine::CancellationToken token) {
    // The delay does not watch the token: the animation then starts with a cancelled one.
    if (entry.StartWithDelay) co_await CorCol::Delay(entry.Delay, TimeScaleType::UNSCALED);
    if (UIAnimation* animation = entry.Animation.Get()) co_await animation->Play(token);
}

void UIEntity::ResetAnimationsDefaultState() {
    for (const auto* list : {&_openAnimations, &_closeAnimations})
        for (const AnimationData& entry : *list)
            if (UIAnimation* animation = entry.Animation.Get()) animation->ResetDefaultState();
}

// Click subscriptions stay: WireButtons runs once per entity, so clearing them here would leave
// the buttons mute after a re-enable.
void UIEntity::OnDisable() {
    _showtimeDisposables.Clear();
    _buttonsBindingsDisposables.Clear();
    _showAnimationDisposables.Clear();
    _hideAnimationDisposables.Clear();
}

void UIEntity::OnDestroy() {
    _buttonClicks.Clear();
}

}  // namespace quillon
