// Window switches under a named transition: the old window and the closing window-dependent
// panels vanish at the transition's first CloseCurrentWindow, the new window opens at its first
// OpenNextWindow, both under its cover.
#include <memory>

#include "framework/ui/UIManager.h"

namespace quillon {

namespace {
// Ties a window switch to two signals of a transition, so the transition decides when the old
// window goes and the new one comes. The call by type resolves the window and passes it on; the
// switch subscribes to both signals, then plays the transition and waits for it. ShowTransition
// plays one without subscribing, so it switches no window itself.
std::string TransitionNotFound(const std::string& key) {
    return "Transition with key=\"" + key + "\" not found in UIConfig!";
}

// Releases the switch's subscriptions however the play ends.
struct DisposeOnExit {
    std::shared_ptr<engine::CompositeDisposable> subscriptions;
    ~DisposeOnExit() { subscriptions->Dispose(); }
};
}  // namespace

engine::Task<void> UIManager::ShowWindowWithTransitionOfType(std::type_index windowType,
                                                             std::string transitionKey,
                                                             TaskFactory taskToAwait) {
    engine::Ref<UIManager> self(this);
    // A result that is empty or no window ends the call before any transition plays.
    engine::Ref<UIEntity> found = co_await ResolveUIEntityAsync(windowType, DEFAULT_TIMEOUT);
    if (!self) co_return;
    engine::Ref<UIWindow> window(dynamic_cast<UIWindow*>(found.Get()));
    if (!window) co_return;
    co_await ShowWindowWithTransition(window.Get(), std::move(transitionKey), std::move(taskToAwait));
}

engine::Task<void> UIManager::ShowWindowWithTransition(UIWindow* windowToOpen, std::string transitionKey,
                                                       TaskFactory taskToAwait) {
    engine::Ref<UIManager> self(this);
    engine::Ref<UIWindow> next(windowToOpen);
    engine::Ref<UITransition> transition(FindTransition(transitionKey));
    // An unknown key still switches the window, through the ordinary animated ShowWindow.
    if (!transition) {
        LogError(TransitionNotFound(transitionKey));
        co_await ShowWindow(next.Get(), true);
        co_return;
    }
    // The old window and the closing panels are fixed here, before the play; a panel shown later
    // is not among them.
    const engine::Ref<UIWindow> old = _currentWindow.Value();
    std::vector<engine::Ref<UIPanel>> closing;
    for (UIPanel* panel : WindowDependentPanelsNotListedBy(next.Get())) closing.emplace_back(panel);

    DisposeOnExit guard{std::make_shared<engine::CompositeDisposable>()};
    // The flags are shared with the handlers so that each acts once. A second OpenNextWindow would
    // otherwise push the new window onto the stack again.
    auto closed = std::make_shared<bool>(false);
    auto opened = std::make_shared<bool>(false);
    guard.subscriptions->Add(transition->CloseCurrentWindow.Subscribe([self, old, closing, closed] {
        if (*closed || !self) return;
        *closed = true;
        // The old window is hidden but not popped, so [A] becomes [A, B] and hiding B later brings
        // A back.
        if (old) self->RunParallel(self->HideWindowBase(old.Get(), false));
        for (auto it = closing.rbegin(); it != closing.rend(); ++it)
            if (*it) self->RunParallel(self->HidePanel(it->Get(), false));
    }));
    guard.subscriptions->Add(transition->OpenNextWindow.Subscribe([self, next, opened] {
        if (*opened || !self) return;
        *opened = true;
        if (next) self->RunParallel(self->OpenWindowBase(next.Get(), true));
    }));
    // Both handlers are in place before the play starts, and the guard keeps them subscribed until
    // this wait ends.
    co_await transition->PlayTransition(old, next, std::move(taskToAwait));
}

engine::Task<void> UIManager::ShowTransition(std::string transitionKey, TaskFactory taskToAwait) {
    engine::Ref<UITransition> transition(FindTransition(transitionKey));
    if (!transition) {
        LogError(TransitionNotFound(transitionKey));
        co_return;
    }
    const engine::Ref<UIWindow> current = _currentWindow.Value();
    // The current window, possibly none, is passed as both the old and the next one.
    co_await transition->PlayTransition(current, current, std::move(taskToAwait));
}

}  // namespace quillon
