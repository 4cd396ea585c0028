#pragma once
// Frame-stepped routines tied to a disposable handle or to a cancellation token. A routine runs
// on its owner behaviour; disposing the handle, or cancelling the token, stops it where it stands.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/rx/Disposable.h"

namespace tarnwick::ui {

// Starts `routine` on `owner` now; the handle stops it (harmless once it has ended or the owner
// is gone). Put the handle into the container of the loop's owner.
engine::DisposablePtr StartRoutineHandle(engine::Behaviour& owner, engine::Routine routine);

// Runs `routine` on `owner` and ends when it has ended, or when its owner stopped it. A cancelled
// token stops the routine and ends the wait with engine::OperationCanceled.
engine::Task<void> RunUntilEnd(engine::Behaviour& owner, engine::Routine routine,
                               engine::CancellationToken ct);

}  // namespace tarnwick::ui
