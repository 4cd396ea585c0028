/*
 * Starts routines on a behaviour and ties their end to a handle or to an awaited task. Both ways
 * keep the routine's life token beside a Ref to the owner, so a late stop first checks that the
 * owner still exists and the routine still runs.
 */
#include "game/ui/motion/RoutineRun.h"

#include <memory>

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/Ref.h"

namespace tarnwick::ui {

namespace {
// The flag is set only when the routine runs to its end; a stopped one leaves it false, which is
// why the wait also looks at the life token.
engine::Routine MarkEnd(engine::Routine routine, std::shared_ptr<bool> ended) {
    co_await routine;
    *ended = true;
}
}  // namespace

engine::DisposablePtr StartRoutineHandle(engine::Behaviour& owner, engine::Routine routine) {
    engine::TaskLifePtr life = owner.StartRoutine(std::move(routine));
    engine::Ref<engine::Behaviour> self(&owner);
    return engine::Disposable::Create([self, life] {
        if (self && life && life->alive) self->StopRoutine(life);
    });
}

engine::Task<void> RunUntilEnd(engine::Behaviour& owner, engine::Routine routine,
                               engine::CancellationToken ct) {
    auto ended = std::make_shared<bool>(false);
    engine::Routine marked = MarkEnd(std::move(routine), ended);
    engine::TaskLifePtr life = owner.StartRoutine(std::move(marked));
    engine::Ref<engine::Behaviour> self(&owner);
    // A routine its owner stopped (disabled or destroyed) counts as ended: nothing moves any more.
    auto over = [ended, life] { return *ended || !life || !life->alive; };
    bool canceled = false;
    try {
        engine::FrameAwaiter untilOver = engine::WaitUntil(over, ct);
        co_await untilOver;
    } catch (const engine::OperationCanceled&) {
        canceled = true;
    }
    // Cancelling ends only the wait, so the routine is stopped here before the cancellation goes
    // on to the caller.
    if (canceled) {
        if (self && life && life->alive) self->StopRoutine(life);
        throw engine::OperationCanceled();
    }
}

}  // namespace tarnwick::ui
