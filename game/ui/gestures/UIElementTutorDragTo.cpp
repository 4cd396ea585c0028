/*
 * Sweeps a finger over its parent's width by chaining timed moves in an endless loop. OnEnable
 * checks the width and the duration before it starts Sweep, which awaits one MoveFinger after
 * another; a move that can no longer run sets _sweepBroken, and Sweep reads that flag after each
 * await to leave the loop.
 */
#include "game/ui/gestures/UIElementTutorDragTo.h"

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/ui/gestures/FingerSteps.h"
#include "game/ui/motion/Easing.h"
#include "game/ui/motion/RoutineRun.h"

namespace tarnwick::ui {

void UIElementTutorDragTo::Awake() {
    NoteParent();
}

void UIElementTutorDragTo::NoteParent() {
    // A parent set beforehand is kept. OnEnable calls this again in case the finger was still
    // missing in Awake.
    if (_tutorFingerParent || !_fingerRT) return;
    if (engine::SceneObject* parent = _fingerRT->GetSceneObject().Parent())
        _tutorFingerParent = &engine::RectTransform::Of(*parent);
}

float UIElementTutorDragTo::SweepLength() const {
    return _tutorFingerParent ? _tutorFingerParent->Size().x : 0;
}

void UIElementTutorDragTo::OnEnable() {
    NoteParent();
    // Each move divides by the sweep's length and by its duration.
    if (!_fingerRT || !(SweepLength() > 0)) {
        LogError("The finger needs a parent wider than 0; the drag hint does not start.");
        return;
    }
    if (!IsPositive(_fingerHalfCycleTime)) {
        LogError("_fingerHalfCycleTime must be above 0; the drag hint does not start.");
        return;
    }
    _tutorDisposables.Add(StartRoutineHandle(*this, Sweep()));
}

void UIElementTutorDragTo::OnDisable() {
    _tutorDisposables.Clear();
}

engine::Routine UIElementTutorDragTo::Sweep() {
    // An earlier run may have left the flag set, and then the loop would not run at all.
    _sweepBroken = false;
    while (!_sweepBroken) {
        // Read once per cycle, so a change takes effect at the next one. With 0.75 the moves last
        // 0.375, 0.75 and 0.375 s.
        const float h = _fingerHalfCycleTime;
        engine::Routine toEnd = MoveFinger(1, h / 2);
        co_await toEnd;
        if (_sweepBroken) break;
        engine::Routine back = MoveFinger(0, h);
        co_await back;
        if (_sweepBroken) break;
        engine::Routine toMiddle = MoveFinger(0.5f, h / 2);
        co_await toMiddle;
    }
}

engine::Routine UIElementTutorDragTo::MoveFinger(float targetPosCoef, float duration) {
    const float length = SweepLength();
    if (!_fingerRT || !(length > 0) || !IsPositive(duration)) {
        // The parent shrank to nothing while the loop ran: stop here rather than divide by it.
        LogError("The drag hint lost its sweep length; it stops.");
        // Returning ends this move alone. Without the flag Sweep would call further moves that
        // return before yielding a frame, and spin forever.
        _sweepBroken = true;
        co_return;
    }
    // The start is a fraction of the width, like the target: x = 150 on a 300 wide parent gives
    // 0.5.
    const float start = _fingerRT->AnchoredPosition().x / length;
    const double startTime = engine::Time::TimeSinceStart();
    while (true) {
        co_await engine::NextFrame();
        if (!_fingerRT) co_return;
        const float t = float((engine::Time::TimeSinceStart() - startTime) / duration);
        const engine::Vector2 p = _fingerRT->AnchoredPosition();
        _fingerRT->SetAnchoredPosition({length * (start + (targetPosCoef - start) * Clamp01(t)), p.y});
        // Tested after the clamped write, so the move ends exactly on its target.
        if (t > 1) co_return;
    }
}

}  // namespace tarnwick::ui
