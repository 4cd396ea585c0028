#pragma once
// Awaitable tasks on the frame loop. A task is lazy: it starts when awaited (and then belongs to
// the awaiting chain's life) or when handed to the Scheduler as a root. Frame-stepped routines are
// the same type (`Routine`), started on a behaviour.
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/async/TaskLife.h"

namespace engine {

namespace detail {

struct PromiseBase;
// Called when a root frame finishes; defined by the scheduler.
void FinishRoot(PromiseBase& promise, std::coroutine_handle<> frame) noexcept;

struct PromiseBase {
    TaskLifePtr life;
    std::coroutine_handle<> continuation;
    // Completion hook for joins (WhenAll); answers the frame to transfer to.
    std::coroutine_handle<> (*onComplete)(void* context) noexcept = nullptr;
    void* onCompleteContext = nullptr;
    std::exception_ptr exception;
    bool isRoot = false;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
            PromiseBase& p = frame.promise();
            if (p.continuation) return p.continuation;
            if (p.onComplete) return p.onComplete(p.onCompleteContext);
            if (p.isRoot) FinishRoot(p, frame);
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() noexcept {}
};

}  // namespace detail

template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_frame); }
    bool Done() const { return _frame && _frame.done(); }

    // Awaiting starts the task inside the awaiting chain and resumes the awaiter when it ends.
    auto operator co_await() && noexcept { return Awaiter{_frame}; }
    auto operator co_await() & noexcept { return Awaiter{_frame}; }

    // Hands the frame over (the scheduler owns root frames).
    Handle Release() { return std::exchange(_frame, {}); }
    Handle Frame() const { return _frame; }

    struct Awaiter {
        Handle frame;
        bool await_ready() const noexcept { return !frame || frame.done(); }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            frame.promise().life = awaiting.promise().life;
            frame.promise().continuation = awaiting;
            return frame;
        }
        T await_resume() {
            auto& p = frame.promise();
            if (p.exception) std::rethrow_exception(p.exception);
            if constexpr (!std::is_void_v<T>) return std::move(*p.value);
        }
    };

private:
    explicit Task(Handle h) : _frame(h) {}
    void Destroy() {
        if (_frame) {
            _frame.destroy();
            _frame = {};
        }
    }
    Handle _frame;
};

using Routine = Task<void>;

}  // namespace engine
