#pragma once
// Starts a task without waiting for it. Its failure never reaches the caller; the engine's
// scheduler logs it as an unhandled error of a detached task.
#include "engine/async/Task.h"

namespace quillon {

class TaskExtension {
public:
    static void RunParallel(engine::Task<void> source);
    template <typename T>
    static void RunParallel(engine::Task<T> source) {
        RunParallel(Discard(std::move(source)));
    }

private:
    template <typename T>
    static engine::Task<void> Discard(engine::Task<T> source) {
        (void)co_await std::move(source);
    }
};

}  // namespace quillon
