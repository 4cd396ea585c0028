/*
 * Drives coroutines from the frame loop: it owns root frames by id, parks suspended ones in wait
 * lists and continues them when the engine calls the Run functions. Start registers a root and
 * runs its first step; awaiters then add waits carrying the chain's shared life, and Resume
 * refuses a life that is dead. A root's frame is freed once, by OnRootFinished at its end or by
 * DestroyRoot when stopped, and whichever comes first takes the entry out of _roots. The Run
 * functions move their list out before walking it, since resumed code can add waits.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/async/OperationCanceled.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
void FinishRoot(PromiseBase& promise, std::coroutine_handle<> frame) noexcept {
    if (promise.life && promise.life->scheduler) promise.life->scheduler->OnRootFinished(promise, frame);
}
}  // namespace detail

Scheduler::Scheduler(const TimeState& time, const engine::Clock& clock) : _time(time), _clock(clock) {}

Scheduler::~Scheduler() {
    _shuttingDown = true;
    // Starts again from begin() on each pass, because destructors run by a freed frame may change
    // the map.
    while (!_roots.empty()) {
        auto id = _roots.begin()->first;
        _roots.begin()->second.life->alive = false;
        DestroyRoot(id);
    }
}

TaskLifePtr Scheduler::Start(Task<void> task) {
    auto frame = task.Release();
    auto life = std::make_shared<TaskLife>();
    if (!frame) {
        life->alive = false;
        return life;
    }
    life->scheduler = this;
    life->rootId = _nextRootId++;
    frame.promise().life = life;
    frame.promise().isRoot = true;
    // The entry must exist before the first step: a task that never suspends finishes inside
    // Resume, and OnRootFinished looks it up there.
    _roots.emplace(life->rootId, Root{frame, life, false});
    Resume(frame, life);
    return life;
}

void Scheduler::Kill(const TaskLifePtr& life) {
    if (!life || !life->alive) return;
    // Marked dead before anything is freed, so waits still listed for this chain are skipped and
    // not resumed into a destroyed frame.
    life->alive = false;
    auto it = _roots.find(life->rootId);
    if (it == _roots.end()) return;
    if (std::find(_running.begin(), _running.end(), life->rootId) != _running.end()) {
        // The root is on the stack right now; free it once it suspends.
        it->second.destroyPending = true;
        return;
    }
    DestroyRoot(life->rootId);
}

void Scheduler::Resume(std::coroutine_handle<> frame, const TaskLifePtr& life) {
    if (!life || !life->alive || !frame || frame.done()) return;
    const auto id = life->rootId;
    // A stack, not a single id, because a running root can start or resume another, and the same
    // root can appear twice.
    _running.push_back(id);
    frame.resume();
    _running.pop_back();
    // Looked up afresh, since the root may have finished and erased itself during the step. A
    // pending destroy waits until the outermost Resume of this root has returned.
    auto it = _roots.find(id);
    if (it != _roots.end() && it->second.destroyPending &&
        std::find(_running.begin(), _running.end(), id) == _running.end())
        DestroyRoot(id);
}

void Scheduler::DestroyRoot(std::uint64_t id) {
    auto it = _roots.find(id);
    if (it == _roots.end()) return;
    // The entry leaves the map before the frame is destroyed, so a Kill made from a local's
    // destructor finds nothing to free a second time.
    Root root = std::move(it->second);
    _roots.erase(it);
    root.life->alive = false;
    root.frame.destroy();
}

void Scheduler::OnRootFinished(detail::PromiseBase& promise, std::coroutine_handle<> frame) {
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const OperationCanceled&) {
            // Cancellation is how a task is asked to stop; it is not a fault.
        } catch (const std::exception& e) {
            Log::Error(std::string("Unhandled exception in a detached task: ") + e.what());
        } catch (...) {
            Log::Error("Unhandled exception in a detached task: unknown exception");
        }
    }
    auto id = promise.life ? promise.life->rootId : 0;
    auto it = _roots.find(id);
    if (it != _roots.end()) {
        it->second.life->alive = false;
        _roots.erase(it);
    }
    // Has to come last, because the promise lives inside this frame. The frame is at its final
    // suspend point, where destroying it is allowed.
    frame.destroy();
}

double Scheduler::TimeOf(TimeBase base) const {
    switch (base) {
        case TimeBase::Scaled:
            return _time.time;
        case TimeBase::Unscaled:
            return _time.unscaledTime;
        case TimeBase::Realtime:
            return _time.realtimeSinceStartup;
    }
    return _time.time;
}

void Scheduler::AddFrameWait(FrameWait wait) {
    wait.registeredFrame = _time.frameCount;
    _frameWaits.push_back(std::move(wait));
}

void Scheduler::AddFixedWait(std::coroutine_handle<> frame, TaskLifePtr life) {
    _fixedWaits.push_back({frame, std::move(life), _time.fixedStepCount});
}

void Scheduler::AddEndOfFrameWait(std::coroutine_handle<> frame, TaskLifePtr life) {
    _endOfFrameWaits.push_back({frame, std::move(life), 0});
}

void Scheduler::RunEndOfFrameWaits() {
    // Waits registered while these resume belong to the end of the next frame.
    auto waits = std::move(_endOfFrameWaits);
    _endOfFrameWaits.clear();
    for (auto& wait : waits)
        if (wait.life->alive) Resume(wait.frame, wait.life);
}

void Scheduler::WatchDeadline(const std::shared_ptr<CancelState>& state) {
    _deadlines.push_back(state);
}

void Scheduler::RunFrameWaits() {
    auto waits = std::move(_frameWaits);
    _frameWaits.clear();
    std::vector<FrameWait> keep;
    for (auto& wait : waits) {
        // Checked first because a dead chain's frame may already be freed, and wait.canceled
        // points into it.
        if (!wait.life->alive) continue;
        bool due = false;
        // Cancellation comes before the frame check, so it can end a wait even in the frame that
        // registered it. The flag makes the awaiter throw OperationCanceled on resuming.
        if (wait.token.IsCancellationRequested()) {
            if (wait.canceled) *wait.canceled = true;
            due = true;
        } else if (wait.registeredFrame < _time.frameCount) {
            if (wait.predicate) {
                try {
                    due = wait.predicate();
                } catch (const std::exception& e) {
                    Log::Error(std::string("A wait condition threw: ") + e.what());
                    due = true;
                }
            } else {
                // A half-second Delay made at time 2.0 has target 2.5: a later frame at 2.4 keeps
                // it, one at 2.6 resumes it. NextFrame's hugely negative span makes it due in the
                // first later frame.
                due = TimeOf(wait.base) >= wait.target;
            }
        }
        if (due)
            Resume(wait.frame, wait.life);
        else
            keep.push_back(std::move(wait));
    }
    // Waits registered while resuming come after the ones still pending.
    keep.insert(keep.end(), std::make_move_iterator(_frameWaits.begin()),
                std::make_move_iterator(_frameWaits.end()));
    _frameWaits = std::move(keep);
}

void Scheduler::RunFixedWaits() {
    auto waits = std::move(_fixedWaits);
    _fixedWaits.clear();
    std::vector<FixedWait> keep;
    for (auto& wait : waits) {
        if (!wait.life->alive) continue;
        // A wait registered when the count was 7 is kept until the count reads 8, so it can't
        // resume on the step it was made in.
        if (wait.registeredStep < _time.fixedStepCount)
            Resume(wait.frame, wait.life);
        else
            keep.push_back(std::move(wait));
    }
    keep.insert(keep.end(), std::make_move_iterator(_fixedWaits.begin()),
                std::make_move_iterator(_fixedWaits.end()));
    _fixedWaits = std::move(keep);
}

void Scheduler::CheckDeadlines(double now) {
    // Due states are gathered first and cancelled after the sweep, since their callbacks may call
    // WatchDeadline and grow _deadlines. The strong pointers keep them alive until then.
    std::vector<std::shared_ptr<CancelState>> due;
    std::erase_if(_deadlines, [&](const std::weak_ptr<CancelState>& weak) {
        auto state = weak.lock();
        if (!state || state->cancelled) return true;
        if (now >= state->deadline) {
            due.push_back(state);
            return true;
        }
        return false;
    });
    for (auto& state : due) state->Cancel();
}

}  // namespace engine
