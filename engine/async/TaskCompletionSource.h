#pragma once
// A result that some callback sets later, awaited by any number of tasks. Waiters are resumed
// when it is set, inside the setter's call, unless their chain has ended meanwhile.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace engine {

template <typename T>
class TaskCompletionSource {
    struct Waiter {
        std::coroutine_handle<> frame;
        TaskLifePtr life;
    };
    struct State {
        std::optional<T> value;
        std::exception_ptr exception;
        bool done = false;
        std::vector<Waiter> waiters;
    };

public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->done; }
    bool TrySetResult(T value) {
        if (_state->done) return false;
        _state->value.emplace(std::move(value));
        Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (_state->done) return false;
        _state->exception = std::move(e);
        Complete();
        return true;
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> frame) {
            state->waiters.push_back({frame, frame.promise().life});
        }
        T await_resume() {
            if (state->exception) std::rethrow_exception(state->exception);
            return *state->value;
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

    Task<T> AsTask() const {
        auto state = _state;
        co_return co_await Awaiter{state};
    }

private:
    void Complete() {
        auto state = _state;  // a waiter may drop the source while we resume
        state->done = true;
        auto waiters = std::move(state->waiters);
        state->waiters.clear();
        for (auto& waiter : waiters)
            if (waiter.life && waiter.life->scheduler)
                waiter.life->scheduler->Resume(waiter.frame, waiter.life);
    }
    std::shared_ptr<State> _state;
};

}  // namespace engine
