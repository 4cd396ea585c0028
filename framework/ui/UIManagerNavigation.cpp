// Windows and panels: one current window on a stack, hiding the top brings back the one below,
// a window brings its accompanying panels, window-dependent panels close when a window that does
// not list them opens or the last window closes, and any panel can be shown and hidden alone.
// State changes happen before or after the waits, never during them.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/core/extensions/TypeName.h"
#include "framework/ui/UIManager.h"

namespace quillon {

namespace {
// Moves windows and panels by keeping _windowsStack, _currentWindow and _showedPanels in step with
// the ShowInternal and HideInternal calls on the entities. Calls by type first resolve an
// instance, waiting for its registration if need be, and then join the calls by pointer.
// ShowWindow hides the current window but leaves it on the stack, and OpenWindowBase pushes the
// new one, so HideWindow can pop the top and return to the one below. Panels and the returning
// window start through RunParallel and are not waited for. Coroutines that use the manager after a
// wait hold a Ref to it and stop once it is empty.
bool Lists(const UIWindow& window, const UIPanel& panel) {
    const auto& listed = window.AccompanyingPanels();
    return std::find(listed.begin(), listed.end(), std::type_index(typeid(panel))) != listed.end();
}
}  // namespace

// For a window, the flag reaches only what closes to make room: ShowWindow opens the new window
// with animation either way.
engine::Task<void> UIManager::ShowUIEntityInternal(UIEntity* uiEntity, bool withAnimation) {
    if (!uiEntity) co_return;
    if (auto* window = dynamic_cast<UIWindow*>(uiEntity)) {
        co_await ShowWindow(window, withAnimation);
    } else if (auto* panel = dynamic_cast<UIPanel*>(uiEntity)) {
        co_await ShowPanel(panel, withAnimation);
    } else {
        LogError("[" + uiEntity->GetSceneObject().Name() + "] " + FullTypeName(typeid(*uiEntity)) +
                 " is neither UIWindow nor UIPanel!");
    }
}

engine::Task<void> UIManager::HideUIEntityInternal(UIEntity* uiEntity, bool withAnimation) {
    if (!uiEntity) co_return;
    if (auto* window = dynamic_cast<UIWindow*>(uiEntity)) {
        co_await HideWindow(window, withAnimation);
    } else if (auto* panel = dynamic_cast<UIPanel*>(uiEntity)) {
        co_await HidePanel(panel, withAnimation);
    } else {
        LogError("[" + uiEntity->GetSceneObject().Name() + "] " + FullTypeName(typeid(*uiEntity)) +
                 " is neither UIWindow nor UIPanel!");
    }
}

engine::Task<void> UIManager::ShowWindowOfType(std::type_index windowType,
                                               bool withPreviousWindowCloseAnimation) {
    engine::Ref<UIManager> self(this);
    engine::Ref<UIWindow> window(dynamic_cast<UIWindow*>(ResolveUIEntity(windowType)));
    // A registered window goes on without a wait; otherwise the call waits for the type to
    // register, with a limit of 30 seconds, and ends quietly if what comes back is no window.
    if (!window) {
        engine::Ref<UIEntity> found = co_await ResolveUIEntityAsync(windowType, DEFAULT_TIMEOUT);
        if (!self) co_return;
        window = dynamic_cast<UIWindow*>(found.Get());
        if (!window) co_return;
    }
    co_await ShowWindow(window.Get(), withPreviousWindowCloseAnimation);
}

// With A open, showing B hides A, then starts hiding the window-dependent panels B does not list,
// then opens B. The stack goes from [A] to [A, B].
engine::Task<void> UIManager::ShowWindow(UIWindow* window, bool withAnimation) {
    engine::Ref<UIManager> self(this);
    engine::Ref<UIWindow> target(window);
    if (!target) co_return;
    if (engine::Ref<UIWindow> current = _currentWindow.Value()) {
        // HideWindowBase leaves the stack alone; HideWindow would pop the old window and bring
        // back the one below it.
        co_await HideWindowBase(current.Get(), withAnimation);
        // Either object may be destroyed while the old window hides, so both references are tested
        // again before use.
        if (!self || !target) co_return;
    }
    HideEachWithoutWaiting(WindowDependentPanelsNotListedBy(target.Get()), withAnimation);
    co_await OpenWindowBase(target.Get(), true);
}

engine::Task<void> UIManager::OpenWindowBase(UIWindow* window, bool withAnimation) {
    engine::Ref<UIWindow> target(window);
    if (!target) co_return;
    // A listed panel that is already on screen stays as it is, because ShowPanel returns early for
    // it.
    for (const std::type_index& panelType : target->AccompanyingPanels())
        RunParallel(ShowPanel(panelType, withAnimation));
    // Both changes come before the wait, so a call made during the show animation already finds
    // this window on top and current.
    _windowsStack.push_back(target);
    _currentWindow.SetValue(target);
    co_await target->ShowInternal(withAnimation);
}

engine::Task<void> UIManager::HideWindowBase(UIWindow* window, bool withAnimation) {
    if (!window) co_return;
    co_await window->HideInternal(withAnimation);
}

engine::Task<void> UIManager::HideWindow(UIWindow* window, bool withAnimation) {
    if (!window) {
        LogWarning("Couldn't hide a window: no window was given.");
        co_return;
    }
    // Only the top can be hidden: with [A, B], a request for A logs a warning and changes nothing.
    if (_windowsStack.empty() || _windowsStack.back().Get() != window) {
        WarnWindowNotOpened(typeid(*window));
        co_return;
    }
    engine::Ref<UIManager> self(this);
    // Popping before the wait means a repeated call for a window stacked once gets the warning
    // instead of popping the one below.
    _windowsStack.pop_back();
    co_await HideWindowBase(window, withAnimation);
    if (!self) co_return;
    if (!_windowsStack.empty()) {
        engine::Ref<UIWindow> top = _windowsStack.back();
        // With [A, B] and B hidden, this closes the window-dependent panels A does not list, then
        // A's own panels and A itself are shown again. An empty reference on top counts as no
        // window, so all the window-dependent panels close.
        HideEachWithoutWaiting(WindowDependentPanelsNotListedBy(top.Get()), withAnimation);
        if (top) {
            for (const std::type_index& panelType : top->AccompanyingPanels())
                RunParallel(ShowPanel(panelType, true));
        }
        _currentWindow.SetValue(top);
        if (top) RunParallel(top->ShowInternal(true));
    } else {
        // Observers of the current window see null only after the last window has finished hiding.
        _currentWindow.SetValue(nullptr);
        HideAllWindowDependentPanels();
    }
}

void UIManager::WarnWindowNotOpened(const std::type_info& windowType) {
    LogWarning("Couldn't hide " + FullTypeName(windowType) + " window. It is not opened.");
}

engine::Task<void> UIManager::HideCurrentWindow(bool withAnimation) {
    if (_windowsStack.empty()) {
        LogWarning("Nothing to hide. There is no open window.");
        co_return;
    }
    co_await HideWindow(_windowsStack.back().Get(), withAnimation);
}

engine::Task<void> UIManager::ShowPanel(std::type_index panelType, bool withAnimation) {
    engine::Ref<UIManager> self(this);
    UIEntity* registered = ResolveUIEntity(panelType);
    engine::Ref<UIPanel> panel(dynamic_cast<UIPanel*>(registered));
    // Waits only when nothing is registered under the type. An entity that is registered but is no
    // panel leaves the reference empty, and the call ends at once.
    if (!registered) {
        engine::Ref<UIEntity> found = co_await ResolveUIEntityAsync(panelType, DEFAULT_TIMEOUT);
        if (!self) co_return;
        panel = dynamic_cast<UIPanel*>(found.Get());
    }
    if (!panel) co_return;
    co_await ShowPanel(panel.Get(), withAnimation);
}

engine::Task<void> UIManager::ShowPanel(UIPanel* panel, bool withAnimation) {
    // The null test must come first, since IsShown would match a null pointer against an empty
    // reference in the list.
    if (!panel || IsShown(panel)) co_return;
    std::erase_if(_showedPanels, [](const engine::Ref<UIPanel>& p) { return !p; });
    // Listed before the wait, so a second show during the animation does nothing.
    _showedPanels.emplace_back(panel);
    panel->GetSceneObject().SetAsLastSibling();
    co_await panel->ShowInternal(withAnimation);
}

engine::Task<void> UIManager::HidePanel(UIPanel* panel, bool withAnimation) {
    if (!panel || !IsShown(panel)) co_return;
    // Removed before the wait: a repeated hide returns early, and the panel can be shown again
    // while it is still hiding.
    std::erase_if(_showedPanels, [panel](const engine::Ref<UIPanel>& p) { return !p || p.Get() == panel; });
    co_await panel->HideInternal(withAnimation);
}

bool UIManager::IsShown(const UIPanel* panel) const {
    return std::any_of(_showedPanels.begin(), _showedPanels.end(),
                       [panel](const engine::Ref<UIPanel>& p) { return p.Get() == panel; });
}

// With a plain panel P and window-dependent D1 and D2 shown, a window listing D1 yields [D2].
// Listing goes by exact type, so a class derived from a listed one does not count as listed.
std::vector<UIPanel*> UIManager::WindowDependentPanelsNotListedBy(const UIWindow* window) const {
    std::vector<UIPanel*> out;
    for (const auto& ref : _showedPanels) {
        UIPanel* panel = ref.Get();
        if (!panel || !dynamic_cast<IWindowDependentPanel*>(panel)) continue;
        if (window && Lists(*window, *panel)) continue;
        out.push_back(panel);
    }
    return out;
}

void UIManager::HideEachWithoutWaiting(const std::vector<UIPanel*>& panels, bool withAnimation) {
    // References replace the raw pointers because one hide may destroy a later panel. The walk
    // runs backwards, so the panel shown last starts hiding first.
    std::vector<engine::Ref<UIPanel>> refs(panels.begin(), panels.end());
    for (auto it = refs.rbegin(); it != refs.rend(); ++it)
        if (*it) RunParallel(HidePanel(it->Get(), withAnimation));
}

void UIManager::HideAllPanels() {
    std::vector<UIPanel*> shown;
    for (const auto& ref : _showedPanels)
        if (ref) shown.push_back(ref.Get());
    HideEachWithoutWaiting(shown, false);
}

void UIManager::HideAllWindowDependentPanels() {
    HideEachWithoutWaiting(WindowDependentPanelsNotListedBy(nullptr), false);
}

void UIManager::HideAllPanelsMatching(const std::function<bool(UIPanel&)>& matches,
                                      const std::vector<UIPanel*>& exceptions) {
    // Works on a copy, since a hide may remove entries from _showedPanels during the loop.
    std::vector<engine::Ref<UIPanel>> shown = _showedPanels;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        UIPanel* panel = it->Get();
        if (!panel || std::find(exceptions.begin(), exceptions.end(), panel) != exceptions.end()) continue;
        if (matches(*panel)) RunParallel(panel->Hide(true));
    }
}

void UIManager::HideAllUI() {
    RunParallel(HideCurrentWindow(false));
    HideAllPanels();
}

}  // namespace quillon
