#pragma once
// The game layer's round signals. Each is made once per run, on first use, and never replaced.
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/Unit.h"

namespace tarnwick {

class Events {
public:
    static engine::ReactiveCommand<>& RoundStarted();
    // True for a victory.
    static engine::ReactiveCommand<bool>& RoundFinished();
    static engine::ReactiveCommand<>& WinConditionReached();
    static engine::ReactiveCommand<>& LoseConditionReached();
};

}  // namespace tarnwick
