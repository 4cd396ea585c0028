#pragma once
// A component with an enable flag, the frame hooks and its own routines and tasks.
// Routines stop when the behaviour is disabled or destroyed; tasks run through `RunTask` stop
// only when it is destroyed. A stopped chain is never resumed.
#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskLife.h"
#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine: its first step runs now. The handle stops just that routine.
    TaskLifePtr StartRoutine(Routine routine);
    void StopRoutine(const TaskLifePtr& routine);
    void StopAllRoutines();
    // Runs a task tied to this behaviour's life only (it survives disabling).
    TaskLifePtr RunTask(Task<void> task);

protected:
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Engine;
    void StopOwned(std::vector<TaskLifePtr>& lives);

    bool _enabled = true;
    bool _hookEnabled = false;  // OnEnable ran and OnDisable did not yet
    bool _started = false;
    bool _startQueued = false;
    // Which frame hooks the concrete class overrides (FrameHook bits); the engine only walks
    // behaviours that have the hook, so idle behaviours cost nothing per frame.
    std::uint8_t _frameHooks = 0xFF;
    int _registryIndex[4] = {-1, -1, -1, -1};
    std::vector<TaskLifePtr> _routines;
    std::vector<TaskLifePtr> _tasks;
};

}  // namespace engine
