#include "framework/ui/UIParallel.h"

#include <memory>

#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace quillon {

namespace {

struct JoinState {
    std::size_t pending = 0;
    std::size_t started = 0;
    engine::TaskCompletionSource<bool> done;
};

engine::Task<void> Track(engine::Task<void> task, std::shared_ptr<JoinState> state) {
    ++state->started;
    try {
        co_await task;
    } catch (...) {
        state->done.TrySetException(std::current_exception());
        co_return;
    }
    if (--state->pending == 0) state->done.TrySetResult(true);
}

}  // namespace

engine::Task<void> WhenAllOrFirstFailure(engine::Behaviour& owner, std::vector<engine::Task<void>> tasks) {
    auto state = std::make_shared<JoinState>();
    state->pending = tasks.size();
    if (tasks.empty()) co_return;
    engine::Ref<engine::Behaviour> self(&owner);
    // Every task starts, also after one has failed at once: they run side by side, and the
    // join only decides when the caller goes on.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // A task that ran at once may have destroyed the owner; a task that cannot start would
        // leave the join waiting for good, so the join ends as cancelled unless one failed first.
        if (self) self->RunTask(Track(std::move(tasks[i]), state));
        if (state->started != i + 1) {
            if (state->done.IsDone()) break;
            throw engine::OperationCanceled();
        }
    }
    co_await state->done;
}

}  // namespace quillon
