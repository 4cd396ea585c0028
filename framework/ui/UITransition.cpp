/*
 * Plays a transition as a screen cover around a window switch, and works out which panels the
 * switch closes, keeps and opens. `PlayTransition` records both windows, turns the cover on,
 * awaits the virtual `Transition` and turns the cover off again. The panel queries read the
 * recorded next window, so they are meaningful from within `Transition`, not from `BeforeStart`.
 */
#include "framework/ui/UITransition.h"

#include <algorithm>
#include <exception>
#include <typeindex>

#include "engine/core/SceneObject.h"
#include "framework/core/managers/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIToolkitAccess.h"

namespace quillon {

namespace {

// `typeid` on the reference gives the panel's runtime type, so listing a base class does not match
// a panel derived from it. A null window lists nothing.
bool Lists(const UIWindow* window, const UIPanel& panel) {
    if (!window) return false;
    const auto& listed = window->AccompanyingPanels();
    return std::find(listed.begin(), listed.end(), std::type_index(typeid(panel))) != listed.end();
}

// One filter serves both queries: `listed` false picks the closing panels, true the staying ones.
// With no next window every shown window-dependent panel counts as closing.
std::vector<UIPanel*> ShownWindowDependent(const UIManager& manager, const UIWindow* next, bool listed) {
    std::vector<UIPanel*> out;
    for (const auto& ref : manager.ShowedPanels()) {
        UIPanel* panel = ref.Get();
        if (panel && dynamic_cast<IWindowDependentPanel*>(panel) && Lists(next, *panel) == listed)
            out.push_back(panel);
    }
    return out;
}

}  // namespace

void UITransition::Awake() {
    engine::SceneObject& object = GetSceneObject();
    _canvas = &ui::EnsureCanvas(object);
    _canvasGroup = &ui::EnsureGroup(object);
    _graphicRaycaster = &ui::EnsureRaycaster(object);
}

void UITransition::SetCovering(bool covering) {
    if (covering) {
        if (_canvas) _canvas->SetEnabled(true);
        if (_graphicRaycaster) _graphicRaycaster->SetEnabled(true);
    } else {
        // Input goes off before the canvas, the reverse of the order used when covering.
        if (_graphicRaycaster) _graphicRaycaster->SetEnabled(false);
        if (_canvas) _canvas->SetEnabled(false);
    }
}

engine::Task<void> UITransition::PlayTransition(engine::Ref<UIWindow> currentWindow,
                                                engine::Ref<UIWindow> nextWindow, TaskFactory taskToAwait) {
    engine::Ref<UITransition> self(this);
    BeforeStart();
    // `BeforeStart` is overridable and may destroy this object, so members are not touched until
    // `self` has been checked.
    if (!self) co_return;
    SetCovering(true);
    _currentWindow = currentWindow;
    _nextWindow = nextWindow;
    if (!taskToAwait) taskToAwait = []() -> engine::Task<void> { co_return; };
    // The failure is held until the cover is off, then thrown on to the caller, so success and
    // failure share the same cleanup.
    std::exception_ptr failure;
    try {
        co_await Transition(currentWindow, nextWindow, std::move(taskToAwait));
    } catch (...) {
        failure = std::current_exception();
    }
    // A transition left covering the screen would swallow every tap for good.
    if (self) SetCovering(false);
    if (failure) std::rethrow_exception(failure);
}

std::vector<UIPanel*> UITransition::GetClosingPanels() const {
    UIManager* manager = Managers::Resolve<UIManager>();
    return manager ? ShownWindowDependent(*manager, _nextWindow.Get(), false) : std::vector<UIPanel*>{};
}

std::vector<UIPanel*> UITransition::GetStayingPanels() const {
    UIManager* manager = Managers::Resolve<UIManager>();
    return manager ? ShownWindowDependent(*manager, _nextWindow.Get(), true) : std::vector<UIPanel*>{};
}

std::vector<UIPanel*> UITransition::GetOpeningPanels() const {
    std::vector<UIPanel*> out;
    UIManager* manager = Managers::Resolve<UIManager>();
    const UIWindow* next = _nextWindow.Get();
    if (!manager || !next) return out;
    const std::vector<UIPanel*> staying = GetStayingPanels();
    // Keeps the order in which the window lists its types. Types that resolve to no panel are
    // skipped, as are panels that stay, so nothing staying is opened again.
    for (const std::type_index& type : next->AccompanyingPanels()) {
        auto* panel = dynamic_cast<UIPanel*>(manager->ResolveUIEntity(type));
        if (!panel || std::find(staying.begin(), staying.end(), panel) != staying.end()) continue;
        out.push_back(panel);
    }
    return out;
}

}  // namespace quillon
