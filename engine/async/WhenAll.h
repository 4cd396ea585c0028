/*
 * Counts child tasks down through their completion hook. WhenAll keeps the vector in its own
 * coroutine frame and awaits a JoinAll over it, which passes the chain's life to the children and
 * runs them up to their first suspension. The child that brings the count to zero hands control
 * back to WhenAll, which returns values in input order.
 */
#pragma once
// Runs several tasks side by side inside the awaiting chain and ends when all have ended.
// The first failure is rethrown after every task has finished.
#include <coroutine>
#include <exception>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {

template <typename T>
class JoinAll {
public:
    explicit JoinAll(std::vector<Task<T>>& tasks) : _tasks(tasks) {}

    bool await_ready() const noexcept { return _tasks.empty(); }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        _awaiting = awaiting;
        _pending = _tasks.size();
        // While set, ChildDone won't hand back the awaiting coroutine, which is still inside this
        // call. Of three tasks, if one is empty and one ends in its first step, _pending goes 3,
        // 2, 1 and the last child resumes the awaiter.
        _starting = true;
        for (auto& task : _tasks) {
            auto frame = task.Frame();
            if (!frame || frame.done()) {
                --_pending;
                continue;
            }
            frame.promise().life = awaiting.promise().life;
            frame.promise().onComplete = &JoinAll::ChildDone;
            frame.promise().onCompleteContext = this;
            frame.resume();
            if (!awaiting.promise().life->alive) break;
        }
        _starting = false;
        // False continues the awaiter at once when no child is left to wake it.
        return _pending != 0;
    }
    void await_resume() {
        // Goes by position, not time: if tasks 2 and 0 failed, the exception of 0 is rethrown.
        for (auto& task : _tasks)
            if (task.Frame() && task.Frame().promise().exception)
                std::rethrow_exception(task.Frame().promise().exception);
    }

private:
    static std::coroutine_handle<> ChildDone(void* context) noexcept {
        auto* self = static_cast<JoinAll*>(context);
        if (--self->_pending == 0 && !self->_starting) return self->_awaiting;
        return std::noop_coroutine();
    }

    std::vector<Task<T>>& _tasks;
    std::coroutine_handle<> _awaiting;
    std::size_t _pending = 0;
    bool _starting = false;
};

}  // namespace detail

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    co_await detail::JoinAll<void>(tasks);
}

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await detail::JoinAll<T>(tasks);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) results.push_back(std::move(*task.Frame().promise().value));
    co_return results;
}

}  // namespace engine
