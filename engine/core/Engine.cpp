/*
 * Drives the program one frame at a time and keeps the lists that the frame walks: behaviours,
 * queued starts, queued destructions and phase hooks. `Frame` reads the clock once, updates the
 * shared time data, then runs each stage in a fixed order. User code called from a stage may add,
 * remove or destroy things, so removal blanks an entry or queues it, and the real erasing waits
 * for a point where no walk is under way. Exceptions derived from `std::exception` that come out
 * of hooks are logged, so the rest of the frame goes on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ActiveComponentIndex.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
Engine*& CurrentSlot() {
    static Engine* current = nullptr;
    return current;
}
}  // namespace

Engine* Engine::Current() {
    return CurrentSlot();
}

// The scheduler keeps to `_time` and `*_clock`, so both must be declared before `_scheduler` in
// the class. The scene manager is made last, when this engine is already current and its start
// time is set.
Engine::Engine(std::unique_ptr<engine::Clock> clock)
    : _clock(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      _scheduler(std::make_unique<Scheduler>(_time, *_clock)) {
    _previous = CurrentSlot();
    CurrentSlot() = this;
    _startNow = _lastNow = _clock->Now();
    _scenes = std::make_unique<SceneManager>(*this);
}

// Scenes go first, while the scheduler, scoped state and hooks still exist for code that runs
// during unloading. The life token turns dead only after that, and from then on a surviving
// `HookHandle` leaves this engine alone.
Engine::~Engine() {
    _scenes->UnloadAll();
    _scenes.reset();
    _scheduler.reset();
    _scoped.clear();
    _life->alive = false;
    if (CurrentSlot() == this) CurrentSlot() = _previous;
}

// Walks by index and reads the list anew each time, because a call may register behaviours and
// reallocate the vector. Unregistering only nulls a slot, so the starting count stays within
// bounds.
template <typename F>
void Engine::ForEachBehaviour(std::vector<Behaviour*>& list, F&& call, const char* hookName) {
    const std::size_t count = list.size();  // late arrivals wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // A null is an unregistered behaviour. One enabled but not started is skipped too, so its
        // first `FixedUpdate` comes no earlier than the frame after its `Start`.
        if (!b || !b->_hookEnabled || !b->_started) continue;
        try {
            call(*b);
        } catch (const std::exception& e) {
            Log::Error(std::string(hookName) + " threw: " + e.what(), &b->GetSceneObject());
        } catch (...) {
            Log::Error(std::string(hookName) + " threw an unknown exception", &b->GetSceneObject());
        }
    }
}

void Engine::Frame() {
    const double now = _clock->Now();
    const double raw = std::max(0.0, now - _lastNow);
    _lastNow = now;
    // A long stall is cut to the maximum, so it can't owe an unbounded number of physics steps.
    // `realtimeSinceStartup` below is not cut and may run ahead of `unscaledTime`.
    const float unscaled = static_cast<float>(std::min<double>(raw, _time.maximumDeltaTime));
    _time.unscaledDeltaTime = unscaled;
    _time.deltaTime = unscaled * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += unscaled;
    _time.realtimeSinceStartup = now - _startNow;
    ++_time.frameCount;

    _scenes->ProcessPendingLoad();
    RunHooks(Phase::Input);

    _fixedAccumulator += _time.deltaTime;
    const double step = _time.fixedDeltaTime;
    // With a step of 0.02 and 0.05 owed, two steps run and 0.01 carries over to the next frame.
    // The small tolerance lets a sum that rounding left just under a full step still count, so the
    // remainder can end slightly below zero.
    while (_fixedAccumulator + 1e-7 >= step) {
        _fixedAccumulator -= step;
        _time.fixedTime += step;
        ++_time.fixedStepCount;
        _time.inFixedStep = true;
        ForEachBehaviour(
            _fixedList, [](Behaviour& b) { b.FixedUpdate(); }, "FixedUpdate");
        RunHooks(Phase::FixedStep);
        _scheduler->RunFixedWaits();
        _time.inFixedStep = false;
    }

    RunStarts();
    ForEachBehaviour(
        _updateList, [](Behaviour& b) { b.Update(); }, "Update");
    _scheduler->CheckDeadlines(now);
    _scheduler->RunFrameWaits();
    RunHooks(Phase::Tweens);
    ForEachBehaviour(
        _lateList, [](Behaviour& b) { b.LateUpdate(); }, "LateUpdate");
    RunHooks(Phase::EndOfFrame);
    ProcessDestroyQueue();
    RunHooks(Phase::Render);
    _scheduler->RunEndOfFrameWaits();
    // Done last, when none of the behaviour lists is being walked.
    if (_needsCompact) Compact();
}

void Engine::Step(int frames, double dt) {
    ManualClock* manual = Manual();
    if (!manual) throw std::logic_error("Engine::Step needs a manual clock");
    for (int i = 0; i < frames; ++i) {
        manual->Advance(dt);
        Frame();
    }
}

void Engine::RunStarts() {
    // Behaviours enabled by another's Start also start in this frame.
    for (int guard = 0; guard < 64 && !_startQueue.empty(); ++guard) {
        // Moved out so that a `Start` can queue more behaviours without disturbing this loop; the
        // next round takes them. Whatever remains after 64 rounds waits for the next frame.
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        for (auto& ref : queue) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            // Cleared before the checks, so a behaviour disabled ahead of its `Start` can be
            // queued again later.
            b->_startQueued = false;
            if (!b->_hookEnabled || b->_started || b->_destroyed) continue;
            // Set before the call, so a `Start` that throws is not retried and the behaviour still
            // gets its frame hooks.
            b->_started = true;
            try {
                b->Start();
            } catch (const std::exception& e) {
                Log::Error(std::string("Start threw: ") + e.what(), &b->GetSceneObject());
            }
        }
    }
}

void Engine::SetPaused(bool paused) {
    _paused = paused;
    auto snapshot = _behaviours;
    // Weak handles, because one behaviour's hook may destroy another that is still to be visited.
    // Disabled behaviours are told as well, as only `_awoken` and `_destroyed` are checked.
    std::vector<Ref<Behaviour>> refs(snapshot.begin(), snapshot.end());
    for (auto& ref : refs) {
        Behaviour* b = ref.Get();
        if (!b || !b->_awoken || b->_destroyed) continue;
        try {
            b->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Error(std::string("OnApplicationPause threw: ") + e.what(), &b->GetSceneObject());
        }
    }
    RunHooks(Phase::Pause);
}

void Engine::Quit() {
    if (_quit) return;
    // Set before the hooks run, so a nested call to `Quit` returns at once.
    _quit = true;
    std::vector<Ref<Behaviour>> refs;
    for (auto* b : _behaviours)
        if (b) refs.emplace_back(b);
    for (auto& ref : refs) {
        Behaviour* b = ref.Get();
        if (!b || b->_destroyed) continue;
        try {
            b->OnApplicationQuit();
        } catch (const std::exception& e) {
            Log::Error(std::string("OnApplicationQuit threw: ") + e.what(), &b->GetSceneObject());
        }
    }
    RunHooks(Phase::Quit);
    _scenes->UnloadAll();
}

namespace {
// Stores the position in the behaviour itself, which lets `Blank` find it without a search.
void Append(std::vector<Behaviour*>& list, Behaviour* b, int& slot) {
    slot = static_cast<int>(list.size());
    list.push_back(b);
}
// Nulls the entry instead of erasing it, so other stored positions and a running walk stay valid.
// The slot becomes -1, so a second call finds nothing and returns false.
bool Blank(std::vector<Behaviour*>& list, Behaviour* b, int& slot) {
    bool found = slot >= 0 && slot < static_cast<int>(list.size()) && list[slot] == b;
    if (found) list[slot] = nullptr;
    slot = -1;
    return found;
}
}  // namespace

// The low three bits choose the frame lists: a value of 5 (1 + 4) joins the fixed and late lists
// but not the update list.
void Engine::Register(Behaviour* behaviour) {
    Append(_behaviours, behaviour, behaviour->_registryIndex[0]);
    if (behaviour->_frameHooks & 1) Append(_fixedList, behaviour, behaviour->_registryIndex[1]);
    if (behaviour->_frameHooks & 2) Append(_updateList, behaviour, behaviour->_registryIndex[2]);
    if (behaviour->_frameHooks & 4) Append(_lateList, behaviour, behaviour->_registryIndex[3]);
    ++_behaviourCount;
}

void Engine::Unregister(Behaviour* behaviour) {
    if (Blank(_behaviours, behaviour, behaviour->_registryIndex[0])) {
        --_behaviourCount;
        _needsCompact = true;
    }
    Blank(_fixedList, behaviour, behaviour->_registryIndex[1]);
    Blank(_updateList, behaviour, behaviour->_registryIndex[2]);
    Blank(_lateList, behaviour, behaviour->_registryIndex[3]);
}

// Closes the gaps in order and rewrites the stored positions: `[A, null, B]` becomes `[A, B]`, and
// the slot of `B` goes from 2 to 1.
void Engine::Compact() {
    auto squeeze = [](std::vector<Behaviour*>& list, int slot) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[r]->_registryIndex[slot] = static_cast<int>(w);
            list[w++] = list[r];
        }
        list.resize(w);
    };
    squeeze(_behaviours, 0);
    squeeze(_fixedList, 1);
    squeeze(_updateList, 2);
    squeeze(_lateList, 3);
    _needsCompact = false;
}

void Engine::QueueStart(Behaviour* behaviour) {
    if (behaviour->_startQueued) return;
    behaviour->_startQueued = true;
    _startQueue.emplace_back(behaviour);
}

void Engine::MarkForDestroy(SceneObject* object) {
    _destroyObjects.emplace_back(object);
}
void Engine::MarkForDestroy(Component* component) {
    _destroyComponents.emplace_back(component);
}

// Each round handles components before objects and takes both queues by move, so anything marked
// meanwhile falls to a later round, or to the next frame after 64 rounds.
void Engine::ProcessDestroyQueue() {
    for (int guard = 0; guard < 64 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++guard) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->_destroyed) continue;
            SceneObject& owner = c->GetSceneObject();
            if (auto* b = dynamic_cast<Behaviour*>(c); b && b->_hookEnabled) owner.DisableHook(*b);
            // Checked again because the component may have gone during the disable step.
            if (!ref) continue;
            c->_destroyed = true;
            if (ActiveComponentIndex* index = owner.Index()) index->Leave(*c);
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                b->StopOwned(b->_routines);
                b->StopOwned(b->_tasks);
            }
            if (c->_awoken) {
                try {
                    c->OnDestroy();
                } catch (const std::exception& e) {
                    Log::Error(std::string("OnDestroy threw: ") + e.what(), &owner);
                }
            }
            // The lists hold raw pointers, so this must come before the component is erased from
            // its owner below.
            if (auto* b = dynamic_cast<Behaviour*>(c)) Unregister(b);
            auto& list = owner._components;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    list.erase(it);
                    break;
                }
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        SceneObject::DestroyQueued(objects);
    }
}

// `upper_bound` puts a hook after those of equal order, so equals run in the order they were
// added: with orders 0, 0, 5, a new 0 lands at index 2.
Engine::HookHandle Engine::AddHook(Phase phase, std::function<void()> hook, int order) {
    int id = _nextHookId++;
    auto& list = _hooks[static_cast<int>(phase)];
    auto at =
        std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(at, Hook{id, order, std::move(hook)});
    return HookHandle(_life, this, id);
}

// Only empties the function, so positions hold while `RunHooks` is walking; that method erases the
// entry at the end of its pass.
void Engine::RemoveHook(int id) {
    for (auto& list : _hooks)
        for (auto& hook : list)
            if (hook.id == id) hook.fn = nullptr;
}

// The size is read on every turn, so a hook added behind the running one still runs in this pass,
// while one added ahead waits for the next. If the hook at index 1 adds one at index 0, it moves
// to 2 itself and the walk goes on at 3.
void Engine::RunHooks(Phase phase) {
    auto& list = _hooks[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto fn = list[i].fn;  // a hook may add or remove hooks
        if (!fn) continue;
        const int id = list[i].id;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("A frame hook threw: ") + e.what());
        }
        // A hook added ahead of this one shifts it back; go on after it, so it runs once.
        if (i >= list.size() || list[i].id != id)
            for (std::size_t j = 0; j < list.size(); ++j)
                if (list[j].id == id) i = j;
    }
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

Engine::HookHandle::HookHandle(HookHandle&& o) noexcept
    : _engineLife(std::move(o._engineLife)), _engine(std::exchange(o._engine, nullptr)), _id(o._id) {}

// Drops the hook held so far before taking over the other; the source is left without an engine,
// so its destructor removes nothing.
Engine::HookHandle& Engine::HookHandle::operator=(HookHandle&& o) noexcept {
    if (this != &o) {
        Reset();
        _engineLife = std::move(o._engineLife);
        _engine = std::exchange(o._engine, nullptr);
        _id = o._id;
    }
    return *this;
}

Engine::HookHandle::~HookHandle() {
    Reset();
}

// The token is checked before `_engine` is touched, so a handle may outlive its engine. Calling it
// again does nothing.
void Engine::HookHandle::Reset() {
    auto life = _engineLife.lock();
    if (_engine && life && life->alive) _engine->RemoveHook(_id);
    _engine = nullptr;
    _engineLife.reset();
}

}  // namespace engine
