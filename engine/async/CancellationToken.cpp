/*
 * Raises the flag shared by a source and its tokens once and runs the registered callbacks inside
 * that Cancel call, while a timed cancel just stores a deadline for the scheduler to check.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/OperationCanceled.h"
#include "engine/async/Scheduler.h"

namespace engine {

void CancelState::Cancel() {
    if (cancelled) return;
    cancelled = true;
    // With the flag up and the list moved out, a callback that registers another runs it at once
    // and doesn't grow the vector being walked.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& callback : pending) callback();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

void CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return;
    if (_state->cancelled) {
        callback();
        return;
    }
    _state->callbacks.push_back(std::move(callback));
}

void CancellationTokenSource::CancelAfter(double seconds, Scheduler& scheduler) {
    if (seconds <= 0) {
        Cancel();
        return;
    }
    _state->deadline = scheduler.Clock().Now() + seconds;
    scheduler.WatchDeadline(_state);
}

void CancellationTokenSource::LinkTo(const CancellationToken& token) {
    // The weak pointer keeps the other token's callback list from prolonging this state's life.
    std::weak_ptr<CancelState> weak = _state;
    token.Register([weak] {
        if (auto state = weak.lock()) state->Cancel();
    });
}

}  // namespace engine
