/*
 * Launches a round and sees it through to its result. LaunchRound clears what an earlier round
 * left subscribed, runs the start operation and then listens for a win and a loss; whichever
 * signal comes first leads to EndRound. Both subscriptions share one disposable set, so clearing
 * it silences win and loss together.
 */
#include "game/app/managers/MGame.h"

#include "engine/rx/AddTo.h"
#include "framework/core/extensions/TaskExtension.h"
#include "framework/core/managers/Operations.h"
#include "framework/ui/UIM.h"
#include "game/app/core/AppParameters.h"
#include "game/app/core/GameplayWindow.h"
#include "game/app/events/Events.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/app/operations/AppOperations.h"

namespace tarnwick {

engine::Task<void> MGame::ManagerInitialization() {
    _mWorld = co_await MWorld::ResolveAsync();
    _mData = co_await MData::ResolveAsync();
    _mConfig = co_await MConfig::ResolveAsync();
}

void MGame::OnManagerDisable() {
    _roundDisposables.Clear();
}

engine::Task<void> MGame::LaunchRound() {
    _roundDisposables.Clear();
    if (!AppParameters::LoadLevelInMenu()) {
        co_await quillon::UIM::Fade(0.5f);
        quillon::TaskExtension::RunParallel(quillon::UIM::FadeOut(1.0f));
    }
    quillon::TaskExtension::RunParallel(GameplayWindow::ShowWithTransition("CrossFade"));
    // The two bindings, the zeroed reward and the RoundStarted event wait until this operation has
    // finished.
    co_await quillon::Operations::Run<OnGameplayStartOperation>();
    BindWin();
    BindLose();
    AdditionalRoundReward.SetValue(0);
    Events::RoundStarted().Execute();
}

void MGame::BindWin() {
    engine::AddTo(Events::WinConditionReached().AsObservable().First().Subscribe(
                      [this](const engine::Unit&) { RunTask(EndRound(true)); }),
                  _roundDisposables);
}

void MGame::BindLose() {
    engine::AddTo(Events::LoseConditionReached().AsObservable().First().Subscribe(
                      [this](const engine::Unit&) { RunTask(EndRound(false)); }),
                  _roundDisposables);
}

engine::Task<void> MGame::EndRound(bool victory) {
    // Drops the other binding too, so a round ends once.
    _roundDisposables.Clear();
    Events::RoundFinished().Execute(victory);
    co_await quillon::Operations::Run<OnGameplayFinishOperation>(victory);
    if (victory) {
        // The level moves only after the finish operation is done, so a won round at level 4 stays
        // at 4 until then and becomes 5. A loss, or a missing data manager, leaves it unchanged.
        if (MData* data = _mData.Get()) data->Level.SetValue(data->Level.Value() + 1);
    }
}

}  // namespace tarnwick
