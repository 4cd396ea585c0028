/*
 * Coroutine steps that feed a changing number to a caller's write function once a frame, plus
 * helpers that read and set a finger's alpha and scale. RealTimeLerp and WaitRealTime measure the
 * real clock themselves; DelayedEasedLerp waits on that clock, then hands the curve to CorCol on
 * unscaled time. Each step ends by itself, so a widget chains them by awaiting one after another.
 */
#include "game/ui/gestures/FingerSteps.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ui/motion/Easing.h"

namespace tarnwick::ui {

engine::Routine RealTimeLerp(float from, float to, float duration, FloatWrite write) {
    const double start = engine::Time::RealtimeSinceStartup();
    while (true) {
        const double now = engine::Time::RealtimeSinceStartup();
        // Tested before the write, so a frame past the end writes nothing: from 0 to 1 over 0.5 s
        // with frames at 0.48 and 0.51, the last value is 0.96.
        if (now > start + duration) co_return;
        const float t = duration > 0 ? Clamp01(float((now - start) / duration)) : 1.0f;
        write(from + (to - from) * t);
        co_await engine::NextFrame();
    }
}

engine::Routine WaitRealTime(float seconds) {
    const double end = engine::Time::RealtimeSinceStartup() + seconds;
    while (engine::Time::RealtimeSinceStartup() <= end) co_await engine::NextFrame();
}

engine::Routine DelayedEasedLerp(float delay, std::function<float()> readStart, float to, float duration,
                                 quillon::CorCol::Curve curve, FloatWrite write) {
    if (delay > 0) {
        engine::Routine wait = WaitRealTime(delay);
        co_await wait;
    }
    // Read after the wait, so the run begins from whatever value other steps have left by then.
    const float from = readStart();
    auto eased = [from, to, write](float c) { write(from + (to - from) * Clamp01(c)); };
    engine::Routine lerp = quillon::CorCol::LerpValue01(duration, std::move(curve),
                                                        quillon::TimeScaleType::UNSCALED, eased, nullptr);
    co_await lerp;
}

float FingerImages::Alpha() const {
    // The first image speaks for both, and without it the alpha counts as 0.
    return first ? first->GetColor().a : 0;
}

void FingerImages::SetAlpha(float alpha) const {
    for (const engine::Ref<engine::Image>& image : {first, second}) {
        if (!image) continue;
        engine::Color c = image->GetColor();
        c.a = alpha;
        image->SetColor(c);
    }
}

void SetUniformScale(const engine::Ref<engine::RectTransform>& target, float scale) {
    if (target) target->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1) * scale);
}

float ScaleX(const engine::Ref<engine::RectTransform>& target) {
    return target ? target->GetTransform().LocalScale().x : 1;
}

}  // namespace tarnwick::ui
