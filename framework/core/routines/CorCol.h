#pragma once
// Small frame-stepped routines: timed delays, a one-frame delay, 0-to-1 interpolations (plain or
// through an easing curve) and a 0-1-0 ping-pong. Each factory only builds a routine; start it on
// a behaviour (`StartRoutine`) or await it inside another routine.
//
// A step adds the time base's time of the moment over the duration; the first step runs in the
// starting frame and already counts that frame's time. A duration of 0 or less ends the routine in
// its first step with the end value (the fraction would otherwise be a division by zero).
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/types/TempNums.h"
#include "framework/core/routines/TimeScaleType.h"

namespace quillon {

class CorCol {
public:
    using Action = std::function<void()>;
    using ValueUpdate = std::function<void(float)>;
    // An easing curve evaluated at a time (the fraction, unclamped).
    using Curve = std::function<float(float)>;

    static engine::Routine DelayAction(float delay, Action action);
    static engine::Routine DelayAction(float delay, TimeScaleType timeScaleType, Action action);
    static engine::Routine DelayByFrame(Action action);
    static engine::Routine LerpValueTest(std::shared_ptr<TempNums> test, ValueUpdate valueUpdate,
                                         Action onComplete);
    static engine::Routine LerpValue01(float duration, ValueUpdate valueUpdate, Action onComplete);
    static engine::Routine LerpValue01(float duration, Curve curve, ValueUpdate valueUpdate,
                                       Action onComplete);
    static engine::Routine LerpValue01(float duration, TimeScaleType timeScaleType, ValueUpdate valueUpdate,
                                       Action onComplete);
    static engine::Routine LerpValue01(float duration, Curve curve, TimeScaleType timeScaleType,
                                       ValueUpdate valueUpdate, Action onComplete);
    static engine::Routine LerpValuePingPong(float duration, ValueUpdate valueUpdate, Action onComplete);
    static engine::Routine LerpValuePingPong(float duration, Curve curve, ValueUpdate valueUpdate,
                                             Action onComplete);
    static engine::Routine Delay(float delay);
    static engine::Routine Delay(float delay, TimeScaleType timeScaleType);

    // The time one step of the base adds, read now.
    static float StepTime(TimeScaleType timeScaleType);
};

}  // namespace quillon
