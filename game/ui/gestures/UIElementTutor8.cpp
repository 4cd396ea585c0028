/*
 * Moves a finger along a lemniscate computed afresh each frame from the game clock. No phase is
 * stored, so a finger enabled again appears wherever the clock then puts it.
 */
#include "game/ui/gestures/UIElementTutor8.h"

#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/core/Time.h"
#include "game/ui/motion/RoutineRun.h"

namespace tarnwick::ui {

void UIElementTutor8::OnEnable() {
    _tutorDisposables.Add(StartRoutineHandle(*this, Trace()));
}

void UIElementTutor8::OnDisable() {
    _tutorDisposables.Clear();
}

void UIElementTutor8::Place() {
    if (!_fingerRT) return;
    const double theta = engine::Time::TimeSinceStart() * _speedCoef;
    const double s = std::sin(theta), k = std::cos(theta);
    // At theta 0, x is sqrt(2) * 200, about 283, and y is 0; a quarter turn later both are 0, the
    // crossing point.
    const double r = std::sqrt(2.0) * _lemniscateRadius;
    const double x = r * k / (1 + s * s);
    const double y = r * k * s / (1 + s * s) * _heightCoef;
    _fingerRT->SetAnchoredPosition({float(x), float(y)});
}

engine::Routine UIElementTutor8::Trace() {
    while (true) {
        Place();
        co_await engine::NextFrame();
    }
}

}  // namespace tarnwick::ui
