#include "framework/ui/UIEntity.h"

#include <stdexcept>

#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/core/routines/CorCol.h"
#include "framework/core/managers/Managers.h"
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
    if (!manager) {
        LogError("Couldn't get UIManager. The entity stays inert.");
        co_return;
    }
    _uiManager = manager;
    WireButtons();
}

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
        for (std::size_t i = 0; self && i < list->size(); ++i) {
            engine::Ref<UIAnimation> animation = (*list)[i].Animation;
            if (animation) co_await animation->OnCreation();
        }
        if (!self) co_return;
    }
}

engine::Task<void> UIEntity::ShowInternal(bool withAnimation) {
    engine::Ref<UIEntity> self(this);
    if (_canvas && !_canvas->Enabled()) ResetAnimationsDefaultState();
    if (_canvas) _canvas->SetEnabled(true);
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(true);
    OnShowBegin();
    if (!self) co_return;
    if (UIManager* manager = _uiManager.Get()) manager->UiEntityShowBegin.Execute(self);
    if (!self) co_return;
    IsOpen.SetValue(true);
    if (!self) co_return;
    if (withAnimation) {
        bool canceled = false;
        try {
            co_await PlayShowAnimations();
        } catch (const engine::OperationCanceled&) {
            canceled = true;
        }
        if (!self) co_return;
        if (canceled) {
            _showAnimationDisposables.Clear();
            co_return;
        }
    } else {
        // A show without animation still supersedes a running animated hide, which would
        // otherwise switch the canvas off under the shown entity when it ends.
        ReplaceAnimationsToken();
    }
    _showAnimationDisposables.Clear();
    OnShowEnd();
    if (!self) co_return;
    if (UIManager* manager = _uiManager.Get()) manager->UiEntityShowEnd.Execute(self);
}

engine::Task<void> UIEntity::HideInternal(bool withAnimation) {
    engine::Ref<UIEntity> self(this);
    _showtimeDisposables.Clear();
    _buttonsBindingsDisposables.Clear();
    OnHideBegin();
    if (!self) co_return;
    if (UIManager* manager = _uiManager.Get()) manager->UiEntityHideBegin.Execute(self);
    if (!self) co_return;
    IsOpen.SetValue(false);
    if (!self) co_return;
    if (withAnimation) {
        bool canceled = false;
        try {
            co_await PlayHideAnimations();
        } catch (const engine::OperationCanceled&) {
            canceled = true;
        }
        if (!self) co_return;
        if (canceled) {
            _hideAnimationDisposables.Clear();
            co_return;
        }
    } else {
        // Likewise: a running animated show must not finish its end steps on a hidden entity.
        ReplaceAnimationsToken();
    }
    _hideAnimationDisposables.Clear();
    ResetAnimationsDefaultState();
    OnHideEnd();
    if (!self) co_return;
    if (UIManager* manager = _uiManager.Get()) manager->UiEntityHideEnd.Execute(self);
    if (!self) co_return;
    if (_canvas) _canvas->SetEnabled(false);
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(false);
}

engine::Task<void> UIEntity::PlayShowAnimations() {
    return PlayAnimationStep(true);
}
engine::Task<void> UIEntity::PlayHideAnimations() {
    return PlayAnimationStep(false);
}

engine::CancellationToken UIEntity::ReplaceAnimationsToken() {
    _animationsCTS.Cancel();
    _animationsCTS = engine::CancellationTokenSource();
    return _animationsCTS.Token();
}

engine::Task<void> UIEntity::PlayAnimationStep(bool show) {
    const std::vector<AnimationData> list = show ? _openAnimations : _closeAnimations;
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
