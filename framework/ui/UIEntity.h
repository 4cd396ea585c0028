#pragma once
// Base of every window and panel the UI manager creates. Hidden means its own canvas and
// raycaster are off; the scene object stays active. It owns its show and hide sequences: canvas,
// `IsOpen`, hooks, the manager's four signals and two lists of animations played in parallel,
// with one cancellation source shared by both directions.
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/bases/MBWithLog.h"
#include "framework/ui/UIAnimation.h"
#include "framework/ui/UIToolkit.h"

namespace quillon {

class UIManager;

class UIEntity : public MBWithLog {
public:
    struct AnimationData {
        engine::Ref<UIAnimation> Animation;  // entries without one are skipped
        bool StartWithDelay = false;
        float Delay = 0;  // seconds of unscaled time, used only with StartWithDelay
    };

    engine::ReactiveProperty<bool> IsOpen{false};

    // Both go through the manager's window and panel rules.
    engine::Task<void> Show(bool withAnimation = true);
    engine::Task<void> Hide(bool withAnimation = true);
    engine::Task<void> PlayShowAnimations();
    engine::Task<void> PlayHideAnimations();

    engine::CanvasGroup* CG() const { return _canvasGroup.Get(); }
    engine::CompositeDisposable& ShowtimeDisposables() { return _showtimeDisposables; }
    engine::CompositeDisposable& ButtonsBindingsDisposables() { return _buttonsBindingsDisposables; }

    // What a template sets up when it builds the entity (the editor's lists).
    void SetOpenAnimations(std::vector<AnimationData> animations) { _openAnimations = std::move(animations); }
    void SetCloseAnimations(std::vector<AnimationData> animations) {
        _closeAnimations = std::move(animations);
    }

protected:
    UIEntity() = default;

    virtual engine::Task<void> OnCreation() { co_return; }
    virtual void OnShowBegin() {}
    virtual engine::Task<void> ShowAnimation(engine::CancellationToken ct) {
        (void)ct;
        co_return;
    }
    virtual void OnShowEnd() {}
    virtual void OnHideBegin() {}
    virtual engine::Task<void> HideAnimation(engine::CancellationToken ct) {
        (void)ct;
        co_return;
    }
    virtual void OnHideEnd() {}

    engine::CompositeDisposable& ShowAnimationDisposables() { return _showAnimationDisposables; }
    engine::CompositeDisposable& HideAnimationDisposables() { return _hideAnimationDisposables; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<UIManager> _uiManager;

private:
    friend class UIManager;
    engine::Task<void> OnCreationInternal();
    engine::Task<void> ShowInternal(bool withAnimation = true);
    engine::Task<void> HideInternal(bool withAnimation = true);

    // Show and hide are one sequence; the direction picks the hooks, the signals, the animation
    // list and the canvas step at its start (show) or end (hide).
    enum class Direction { Show, Hide };
    engine::Task<void> RunSequence(Direction direction, bool withAnimation);
    void RaiseSignal(engine::ReactiveCommand<engine::Ref<UIEntity>> UIManager::*signal);
    void SetCanvasShown(bool shown);

    engine::Task<void> WaitForManager();
    // The manager hands itself over when it registers the entity: a show can reach a registered
    // entity before the entity's own wait for the manager has been answered.
    void AdoptManager(UIManager& manager);
    engine::Task<void> PlayAnimationStep(Direction direction);
    engine::Task<void> PlayAnimations(std::vector<AnimationData> list, engine::CancellationToken token);
    static engine::Task<void> PlayTrack(AnimationData entry, engine::CancellationToken token);
    // Cancels whatever animation of this entity still runs and answers the new source's token.
    engine::CancellationToken ReplaceAnimationsToken();
    void ResetAnimationsDefaultState();
    void WireButtons();

    std::vector<AnimationData> _openAnimations;
    std::vector<AnimationData> _closeAnimations;
    engine::CompositeDisposable _showtimeDisposables;
    engine::CompositeDisposable _buttonsBindingsDisposables;
    engine::CompositeDisposable _showAnimationDisposables;
    engine::CompositeDisposable _hideAnimationDisposables;
    engine::CompositeDisposable _buttonClicks;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<engine::Button>> _buttons;
    engine::CancellationTokenSource _animationsCTS;
};

}  // namespace quillon
