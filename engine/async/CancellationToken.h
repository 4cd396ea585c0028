#pragma once
// Cooperative cancellation. A source can also cancel itself after a span of real time; the
// scheduler checks such deadlines once per frame on the engine's clock.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Scheduler;

struct CancelState {
    bool cancelled = false;
    double deadline = std::numeric_limits<double>::infinity();
    std::vector<std::function<void()>> callbacks;
    void Cancel();
};

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancelState> state) : _state(std::move(state)) {}
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    void ThrowIfCancellationRequested() const;
    // Runs at once when already cancelled.
    void Register(std::function<void()> callback) const;

private:
    std::shared_ptr<CancelState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancelState>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel() { _state->Cancel(); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    // Cancels once `seconds` of real time have passed on the scheduler's clock; the scheduler
    // checks the deadline once a frame.
    void CancelAfter(double seconds, Scheduler& scheduler);
    // Cancels when the given token cancels (for combining an owner's token with a time-out).
    void LinkTo(const CancellationToken& token);

private:
    std::shared_ptr<CancelState> _state;
};

}  // namespace engine
