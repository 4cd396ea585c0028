#pragma once
// The timed steps the hand widgets chain: moves, fades and presses of a finger image, on game
// time, real time or unscaled time as each widget needs.
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/routines/CorCol.h"

namespace tarnwick::ui {

using FloatWrite = std::function<void(float)>;

// Writes from + (to - from) * the elapsed fraction of `duration` seconds of real time on every
// frame until the real time has passed the end; the last write may fall short of `to`.
engine::Routine RealTimeLerp(float from, float to, float duration, FloatWrite write);
// Yields frames until `seconds` of real time have passed.
engine::Routine WaitRealTime(float seconds);
// Waits `delay` seconds of real time (none when it is 0 or less), then reads the start value and
// runs to `to` over `duration` of unscaled time through `curve`, ending on exactly `to`.
engine::Routine DelayedEasedLerp(float delay, std::function<float()> readStart, float to, float duration,
                                 quillon::CorCol::Curve curve, FloatWrite write);

// The finger's two images, faded together; their colours stay.
struct FingerImages {
    engine::Ref<engine::Image> first;
    engine::Ref<engine::Image> second;
    float Alpha() const;
    void SetAlpha(float alpha) const;
};

void SetUniformScale(const engine::Ref<engine::RectTransform>& target, float scale);
float ScaleX(const engine::Ref<engine::RectTransform>& target);

// Durations a step divides by must be above 0.
inline bool IsPositive(float seconds) {
    return seconds > 0;
}

}  // namespace tarnwick::ui
