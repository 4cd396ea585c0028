/*
 * Loops a press-and-hold gesture on real time: fade in, shrink, hold, grow back, fade out, rest.
 * Press awaits these steps strictly in turn, and each fade or scale starts from the value the
 * finger has at that moment, so a step that ended slightly short causes no jump.
 */
#include "game/ui/gestures/UIElementTutorHoldTo.h"

#include "game/ui/gestures/FingerSteps.h"
#include "game/ui/motion/RoutineRun.h"

namespace tarnwick::ui {

void UIElementTutorHoldTo::OnEnable() {
    // Done before the checks, so a hint that fails them stays invisible instead of showing a
    // motionless finger.
    HideFinger();
    // The fades and presses divide by their durations.
    if (!IsPositive(_fingerFadeDuration) || !IsPositive(_fingerScaleDownDuration) ||
        !IsPositive(_fingerScaleUpDuration)) {
        LogError("The fade, press and release durations must be above 0; the hold hint does not start.");
        return;
    }
    _tutorDisposables.Add(StartRoutineHandle(*this, Press()));
}

void UIElementTutorHoldTo::OnDisable() {
    _tutorDisposables.Clear();
}

void UIElementTutorHoldTo::HideFinger() {
    FingerImages{_fingerImage1, _fingerImage2}.SetAlpha(0);
}

engine::Routine UIElementTutorHoldTo::Press() {
    const FingerImages images{_fingerImage1, _fingerImage2};
    const engine::Ref<engine::RectTransform> finger = _fingerRT;
    FloatWrite fade = [images](float a) { images.SetAlpha(a); };
    FloatWrite scale = [finger](float s) { SetUniformScale(finger, s); };
    while (true) {
        // The durations are read as each step is created, so a changed field applies from the next
        // step on.
        engine::Routine fadeIn = RealTimeLerp(images.Alpha(), 1, _fingerFadeDuration, fade);
        co_await fadeIn;
        engine::Routine pressDown =
            RealTimeLerp(ScaleX(finger), _fingerPushedScale, _fingerScaleDownDuration, scale);
        co_await pressDown;
        engine::Routine hold = WaitRealTime(_fingerPushedTime);
        co_await hold;
        engine::Routine release = RealTimeLerp(ScaleX(finger), 1, _fingerScaleUpDuration, scale);
        co_await release;
        engine::Routine fadeOut = RealTimeLerp(images.Alpha(), 0, _fingerFadeDuration, fade);
        co_await fadeOut;
        // RealTimeLerp may stop just above 0, which would leave a faint finger during the rest.
        HideFinger();
        engine::Routine rest = WaitRealTime(0.5f);
        co_await rest;
    }
}

}  // namespace tarnwick::ui
