/*
 * Runs delays, interpolations and ping-pongs as coroutine loops, with most overloads only filling
 * in arguments. A step adds StepTime over the duration to a running fraction, then Wait suspends
 * until the next frame or physics step, according to the time base. Because time is added before
 * waiting, one more wait lies between reaching the end and the completion callback.
 */
#include "framework/core/routines/CorCol.h"

#include <cmath>
#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/core/Time.h"

namespace quillon {

namespace {

// Picks the engine awaiter at run time. The chosen one is stored in this object because it must
// stay alive while the coroutine is suspended.
struct StepWait {
    TimeScaleType base;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> frame) {
        if (base == TimeScaleType::FIXED || base == TimeScaleType::FIXED_UNSCALED) {
            fixed.emplace(engine::WaitForFixedStep());
            return fixed->await_suspend(frame);
        }
        next.emplace(engine::NextFrame());
        return next->await_suspend(frame);
    }
    void await_resume() const {}
    std::optional<engine::StepAwaiter> fixed;
    std::optional<engine::FrameAwaiter> next;
};

StepWait Wait(TimeScaleType base) {
    return StepWait{base, {}, {}};
}

// Arguments are taken by value so that they live in the coroutine frame after the caller returns.
// The duration is a function so that it can be read again on each step.
engine::Routine Interpolate(std::function<float()> duration, CorCol::Curve curve, bool curveAtEndOnZero,
                            TimeScaleType base, CorCol::ValueUpdate valueUpdate, CorCol::Action onComplete) {
    auto finish = [&](float last) {
        if (valueUpdate) valueUpdate(last);
        if (onComplete) onComplete();
    };
    float fraction = 0;
    while (true) {
        const float d = duration();
        // Written this way round, the test also catches NaN. It is repeated on each pass, so a
        // duration that drops to 0 midway ends the routine there.
        if (!(d > 0)) {
            finish(curve && curveAtEndOnZero ? curve(1.0f) : 1.0f);
            co_return;
        }
        fraction += CorCol::StepTime(base) / d;
        // The fraction is not clamped: with duration 1 and steps of 0.4 the updates are 0.4, 0.8
        // and 1.2, then after one more wait finish sends exactly 1. A curve has to accept inputs
        // above 1.
        if (valueUpdate) valueUpdate(curve ? curve(fraction) : fraction);
        co_await Wait(base);
        if (fraction >= 1) {
            finish(1.0f);
            co_return;
        }
    }
}

}  // namespace

float CorCol::StepTime(TimeScaleType timeScaleType) {
    switch (timeScaleType) {
        case TimeScaleType::NORMAL:
            return engine::Time::DeltaTime();
        case TimeScaleType::UNSCALED:
            return engine::Time::UnscaledDeltaTime();
        case TimeScaleType::FIXED:
            return engine::Time::FixedDeltaTime();
        case TimeScaleType::FIXED_UNSCALED:
            return engine::Time::FixedUnscaledDeltaTime();
    }
    throw std::invalid_argument("timeScaleType");
}

engine::Routine CorCol::DelayAction(float delay, Action action) {
    return DelayAction(delay, TimeScaleType::NORMAL, std::move(action));
}

engine::Routine CorCol::DelayAction(float delay, TimeScaleType timeScaleType, Action action) {
    if (delay > 0) {
        // With delay 1 and steps of 0.4 the fraction goes 0.4, 0.8, 1.2, each followed by a wait,
        // so the action runs after the third. A positive delay, however short, waits at least
        // once.
        float fraction = StepTime(timeScaleType) / delay;
        co_await Wait(timeScaleType);
        while (fraction < 1) {
            fraction += StepTime(timeScaleType) / delay;
            co_await Wait(timeScaleType);
        }
    }
    if (action) action();
}

engine::Routine CorCol::DelayByFrame(Action action) {
    co_await engine::NextFrame();
    if (action) action();
}

engine::Routine CorCol::LerpValueTest(std::shared_ptr<TempNums> test, ValueUpdate valueUpdate,
                                      Action onComplete) {
    // This function is not a coroutine, so a null test throws at the call and not when the routine
    // starts. Changing nums during the run alters the pace of the remaining steps.
    if (!test) throw std::invalid_argument("test");
    return Interpolate([test] { return test->nums; }, nullptr, false, TimeScaleType::NORMAL,
                       std::move(valueUpdate), std::move(onComplete));
}

engine::Routine CorCol::LerpValue01(float duration, ValueUpdate valueUpdate, Action onComplete) {
    return LerpValue01(duration, TimeScaleType::NORMAL, std::move(valueUpdate), std::move(onComplete));
}

engine::Routine CorCol::LerpValue01(float duration, Curve curve, ValueUpdate valueUpdate, Action onComplete) {
    // Only the form with an explicit time base ends a zero duration on the curve's value at 1; this
    // one ends on exactly 1, as its last step always does.
    return Interpolate([duration] { return duration; }, std::move(curve), false, TimeScaleType::NORMAL,
                       std::move(valueUpdate), std::move(onComplete));
}

engine::Routine CorCol::LerpValue01(float duration, TimeScaleType timeScaleType, ValueUpdate valueUpdate,
                                    Action onComplete) {
    return Interpolate([duration] { return duration; }, nullptr, false, timeScaleType, std::move(valueUpdate),
                       std::move(onComplete));
}

engine::Routine CorCol::LerpValue01(float duration, Curve curve, TimeScaleType timeScaleType,
                                    ValueUpdate valueUpdate, Action onComplete) {
    return Interpolate([duration] { return duration; }, std::move(curve), true, timeScaleType,
                       std::move(valueUpdate), std::move(onComplete));
}

engine::Routine CorCol::LerpValuePingPong(float duration, ValueUpdate valueUpdate, Action onComplete) {
    return LerpValuePingPong(duration, nullptr, std::move(valueUpdate), std::move(onComplete));
}

engine::Routine CorCol::LerpValuePingPong(float duration, Curve curve, ValueUpdate valueUpdate,
                                          Action onComplete) {
    if (duration > 0) {
        float phase = 0;
        while (phase < 2) {
            // The phase runs from 0 to 2 over the duration, with the peak at 1. With duration 2
            // and steps of 0.5 it takes 0.5, 1, 1.5 and 2, giving the values 0.5, 1, 0.5 and 0, as
            // 2 wraps to r = 0.
            phase += StepTime(TimeScaleType::NORMAL) / (duration * 0.5f);
            float r = phase - 2.0f * std::floor(phase / 2.0f);
            r = std::fmin(std::fmax(r, 0.0f), 2.0f);
            float value = 1.0f - std::fabs(r - 1.0f);
            if (valueUpdate) valueUpdate(curve ? curve(value) : value);
            co_await Wait(TimeScaleType::NORMAL);
        }
    }
    // Unlike in Interpolate, a duration of 0 or less gets here without a value update.
    if (onComplete) onComplete();
}

engine::Routine CorCol::Delay(float delay) {
    // DelayAction skips a null action, which leaves only the wait.
    return DelayAction(delay, TimeScaleType::NORMAL, nullptr);
}

engine::Routine CorCol::Delay(float delay, TimeScaleType timeScaleType) {
    return DelayAction(delay, timeScaleType, nullptr);
}

}  // namespace quillon
