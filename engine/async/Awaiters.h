#pragma once
// What a task or routine can wait for: the next frame, a span of one of the time bases, a
// condition checked once a frame, or the end of the next physics step. A cancelled token ends
// the wait with OperationCanceled.
#include <coroutine>
#include <functional>

#include "engine/async/OperationCanceled.h"
#include "engine/async/Scheduler.h"

namespace engine {

namespace detail {
template <typename P>
Scheduler* SchedulerOf(std::coroutine_handle<P> frame) {
    auto& life = frame.promise().life;
    return life ? life->scheduler : nullptr;
}
}  // namespace detail

class FrameAwaiter {
public:
    FrameAwaiter(TimeBase base, double seconds, std::function<bool()> predicate, CancellationToken token)
        : _base(base), _seconds(seconds), _predicate(std::move(predicate)), _token(std::move(token)) {}

    bool await_ready() {
        if (_token.IsCancellationRequested()) {
            _canceled = true;
            return true;
        }
        return _predicate && _predicate();
    }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> frame) {
        Scheduler* scheduler = detail::SchedulerOf(frame);
        if (!scheduler) return false;
        if (!frame.promise().life->alive) return true;  // stopped mid-step: park for freeing
        Scheduler::FrameWait wait;
        wait.frame = frame;
        wait.life = frame.promise().life;
        wait.base = _base;
        wait.target = _predicate ? 0 : scheduler->TimeOf(_base) + _seconds;
        wait.predicate = _predicate;
        wait.token = _token;
        wait.canceled = &_canceled;
        scheduler->AddFrameWait(std::move(wait));
        return true;
    }
    void await_resume() const {
        if (_canceled) throw OperationCanceled();
    }

private:
    TimeBase _base;
    double _seconds;
    std::function<bool()> _predicate;
    CancellationToken _token;
    bool _canceled = false;
};

inline FrameAwaiter NextFrame(CancellationToken token = {}) {
    return FrameAwaiter(TimeBase::Scaled, -1e300, nullptr, std::move(token));
}
// At least one frame, then until `seconds` of the time base have passed since the call.
inline FrameAwaiter Delay(double seconds, TimeBase base = TimeBase::Scaled, CancellationToken token = {}) {
    return FrameAwaiter(base, seconds, nullptr, std::move(token));
}
inline FrameAwaiter Delay(double seconds, CancellationToken token) {
    return FrameAwaiter(TimeBase::Scaled, seconds, nullptr, std::move(token));
}
// Ends at once when the condition already holds, else on the first frame it does.
inline FrameAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return FrameAwaiter(TimeBase::Scaled, 0, std::move(condition), std::move(token));
}

// Parks the frame on one of the scheduler's step lists (after each physics step, or at the end
// of the frame) until that point of the frame loop comes round.
class StepAwaiter {
public:
    using Registration = void (Scheduler::*)(std::coroutine_handle<>, TaskLifePtr);
    explicit StepAwaiter(Registration registration) : _registration(registration) {}

    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> frame) {
        Scheduler* scheduler = detail::SchedulerOf(frame);
        if (!scheduler) return false;
        if (!frame.promise().life->alive) return true;
        (scheduler->*_registration)(frame, frame.promise().life);
        return true;
    }
    void await_resume() const noexcept {}

private:
    Registration _registration;
};

// Resumes right after the next physics step's hooks.
inline StepAwaiter WaitForFixedStep() {
    return StepAwaiter(&Scheduler::AddFixedWait);
}

// Resumes at the end of the current frame, after its render hooks.
inline StepAwaiter WaitForEndOfFrame() {
    return StepAwaiter(&Scheduler::AddEndOfFrameWait);
}

}  // namespace engine
