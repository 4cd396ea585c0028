/*
 * Keeps the installed window openers per engine and forwards the show calls to them. Each call
 * looks the openers up afresh, so a later install takes effect from the next call.
 */
#include "game/app/core/GameplayWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tarnwick {

namespace {
GameplayWindow::Openers* Current() {
    return engine::Engine::CurrentScoped<GameplayWindow::Openers>();
}
void ReportMissing() {
    engine::Log::Warning("[GameplayWindow]: UIWGameplay is not part of this build; nothing to show");
}
}  // namespace

void GameplayWindow::Install(Openers openers) {
    // Replaces both openers at once; one left empty in the new set is empty from then on.
    if (Openers* current = Current()) *current = std::move(openers);
}

bool GameplayWindow::Installed() {
    Openers* current = Current();
    return current && current->show;
}

engine::Task<void> GameplayWindow::Show(bool withPreviousWindowCloseAnimation) {
    Openers* current = Current();
    if (!current || !current->show) {
        ReportMissing();
        co_return;
    }
    // The copy lives in this coroutine, so an install during the await cannot destroy the function
    // being run.
    auto show = current->show;
    co_await show(withPreviousWindowCloseAnimation);
}

engine::Task<void> GameplayWindow::ShowWithTransition(std::string transitionKey) {
    Openers* current = Current();
    if (!current || !current->showWithTransition) {
        ReportMissing();
        co_return;
    }
    auto show = current->showWithTransition;
    co_await show(std::move(transitionKey));
}

}  // namespace tarnwick
