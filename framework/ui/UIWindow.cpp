/*
 * Passes a window's show request on to its UI manager; without a manager it logs an error and
 * ends, never calling `taskToAwait`.
 */
#include "framework/ui/UIWindow.h"

#include "framework/ui/UIManager.h"

namespace quillon {

engine::Task<void> UIWindow::ShowWithTransition(std::string transitionKey, TaskFactory taskToAwait) {
    engine::Ref<UIManager> manager = _uiManager;
    if (!manager) {
        LogError("Couldn't show: UIManager is not available.");
        co_return;
    }
    co_await manager->ShowWindowWithTransition(this, std::move(transitionKey), std::move(taskToAwait));
}

}  // namespace quillon
