#pragma once
// The running engine: time, scenes, the task scheduler and the frame loop.
//
// One frame, in this order:
//   1. pending scene load, then input hooks (Phase::Input)
//   2. physics steps, 0.02 s each, as many as scaled time owes: FixedUpdate, Phase::FixedStep
//      hooks, then routines and tasks waiting for the end of a physics step
//   3. Start of behaviours that have not started yet
//   4. Update
//   5. real-time deadlines, then routines and tasks waiting on the frame
//   6. Phase::Tweens hooks
//   7. LateUpdate
//   8. Phase::EndOfFrame hooks (the ECS world delivers entity changes here)
//   9. destruction of objects marked for it
//  10. Phase::Render hooks (render and present)
//  11. routines and tasks waiting for the end of the frame
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Component;
class SceneObject;

enum class Phase { Input, FixedStep, Tweens, EndOfFrame, Render, Pause, Quit, Count };

class Engine {
public:
    // Without a clock the engine reads the system's steady clock.
    explicit Engine(std::unique_ptr<engine::Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running; null when none is.
    static Engine* Current();

    engine::Clock& Clock() { return *_clock; }
    // The manual clock when the engine was made with one; null otherwise.
    ManualClock* Manual() { return dynamic_cast<ManualClock*>(_clock.get()); }
    TimeState& TimeData() { return _time; }
    // Real seconds since the engine started, read from the clock now.
    double RealtimeSinceStartup() const { return _clock->Now() - _startNow; }
    Scheduler& Tasks() { return *_scheduler; }
    SceneManager& Scenes() { return *_scenes; }

    void Frame();
    // Moves the manual clock by dt before each of `frames` frames (tests only).
    void Step(int frames = 1, double dt = 1.0 / 60.0);

    // App pause and resume: behaviours' OnApplicationPause, then Phase::Pause hooks.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    // Quit hooks on every behaviour and Phase::Quit hooks, then every scene is destroyed.
    void Quit();
    bool HasQuit() const { return _quit; }
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // A hook at a fixed point of the frame; it is removed when the handle goes.
    class HookHandle {
    public:
        HookHandle() = default;
        HookHandle(HookHandle&& o) noexcept;
        HookHandle& operator=(HookHandle&& o) noexcept;
        ~HookHandle();
        void Reset();

    private:
        friend class Engine;
        HookHandle(std::weak_ptr<LifeToken> engineLife, Engine* engine, int id)
            : _engineLife(std::move(engineLife)), _engine(engine), _id(id) {}
        std::weak_ptr<LifeToken> _engineLife;
        Engine* _engine = nullptr;
        int _id = 0;
    };
    // Lower order runs first within a phase.
    [[nodiscard]] HookHandle AddHook(Phase phase, std::function<void()> hook, int order = 0);

    std::size_t BehaviourCount() const { return _behaviourCount; }

    // State that static facades keep for the run: one T per engine, made on first use and
    // dropped after every scene object is gone, so two engines (two tests) never share it.
    template <typename T>
    T& Scoped() {
        auto& slot = _scoped[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    // The current engine's state of type T; null when no engine runs.
    template <typename T>
    static T* CurrentScoped() {
        Engine* engine = Current();
        return engine ? &engine->Scoped<T>() : nullptr;
    }

private:
    friend class SceneObject;
    friend class Behaviour;
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void MarkForDestroy(SceneObject* object);
    void MarkForDestroy(Component* component);
    void ProcessDestroyQueue();
    void RunStarts();
    void RunHooks(Phase phase);
    void RemoveHook(int id);
    template <typename F>
    void ForEachBehaviour(std::vector<Behaviour*>& list, F&& call, const char* hookName);
    void Compact();

    std::unique_ptr<engine::Clock> _clock;
    TimeState _time;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<SceneManager> _scenes;
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
    double _startNow = 0;
    double _lastNow = 0;
    double _fixedAccumulator = 0;
    std::vector<Behaviour*> _behaviours;  // every awoken behaviour, for pause and quit
    // Those whose class has FixedUpdate, Update, LateUpdate (slots 1 to 3 of _registryIndex).
    std::vector<Behaviour*> _fixedList, _updateList, _lateList;
    std::size_t _behaviourCount = 0;
    bool _needsCompact = false;
    std::vector<Ref<Behaviour>> _startQueue;
    std::vector<Ref<SceneObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
    };
    std::vector<Hook> _hooks[static_cast<int>(Phase::Count)];
    int _nextHookId = 1;
    bool _paused = false;
    bool _quit = false;
    bool _quitRequested = false;
    Engine* _previous = nullptr;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _scoped;
};

}  // namespace engine
