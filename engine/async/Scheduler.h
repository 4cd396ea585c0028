#pragma once
// Runs root tasks and routines and resumes their waits at fixed points of the frame:
// frame waits after the every-frame hooks, physics-step waits after each physics step.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskLife.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace engine {

enum class TimeBase { Scaled, Unscaled, Realtime };

class Scheduler {
public:
    // The time state is the frame's; the clock is the real time the frame was read from, for
    // deadlines that fall between frames.
    Scheduler(const TimeState& time, const engine::Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a root: its first step runs at once. The answered life stops it when killed.
    TaskLifePtr Start(Task<void> task);
    // Stops a root: its frames are freed and never resumed.
    void Kill(const TaskLifePtr& life);
    std::size_t RootCount() const { return _roots.size(); }

    // Resumes a suspended frame unless its chain's life has ended.
    void Resume(std::coroutine_handle<> frame, const TaskLifePtr& life);

    // Wait registration, used by the awaiters in Awaiters.h.
    struct FrameWait {
        std::coroutine_handle<> frame;
        TaskLifePtr life;
        std::int64_t registeredFrame = 0;
        TimeBase base = TimeBase::Scaled;
        double target = 0;  // time of `base` at which it is due; 0 means the next frame
        std::function<bool()> predicate;
        CancellationToken token;
        bool* canceled = nullptr;
    };
    void AddFrameWait(FrameWait wait);
    void AddFixedWait(std::coroutine_handle<> frame, TaskLifePtr life);
    void AddEndOfFrameWait(std::coroutine_handle<> frame, TaskLifePtr life);
    void WatchDeadline(const std::shared_ptr<CancelState>& state);

    // Called by the engine's frame.
    void RunFrameWaits();
    void RunFixedWaits();
    void RunEndOfFrameWaits();
    void CheckDeadlines(double now);

    const TimeState& Time() const { return _time; }
    const engine::Clock& Clock() const { return _clock; }
    double TimeOf(TimeBase base) const;

private:
    friend void detail::FinishRoot(detail::PromiseBase&, std::coroutine_handle<>) noexcept;
    void OnRootFinished(detail::PromiseBase& promise, std::coroutine_handle<> frame);
    void DestroyRoot(std::uint64_t id);

    struct Root {
        Task<void>::Handle frame;
        TaskLifePtr life;
        bool destroyPending = false;
    };
    const TimeState& _time;
    const engine::Clock& _clock;
    std::unordered_map<std::uint64_t, Root> _roots;
    std::vector<std::uint64_t> _running;
    std::uint64_t _nextRootId = 1;
    std::vector<FrameWait> _frameWaits;
    struct FixedWait {
        std::coroutine_handle<> frame;
        TaskLifePtr life;
        std::int64_t registeredStep;
    };
    std::vector<FixedWait> _fixedWaits;
    std::vector<FixedWait> _endOfFrameWaits;  // registeredStep holds nothing here
    std::vector<std::weak_ptr<CancelState>> _deadlines;
    bool _shuttingDown = false;
};

}  // namespace engine
