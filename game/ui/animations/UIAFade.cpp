/*
 * Remembers the group's alpha at creation, sets the start alpha before a run, then interpolates to
 * the end alpha; a reset brings back the remembered value, not the start or end one.
 */
#include "game/ui/animations/UIAFade.h"

#include "framework/core/routines/CorCol.h"
#include "game/ui/motion/Easing.h"
#include "game/ui/motion/RoutineRun.h"

namespace tarnwick::ui {

engine::Task<void> UIAFade::OnCreation() {
    if (_target) _defaultAlpha = _target->Alpha();
    co_return;
}

void UIAFade::BeforeStart() {
    if (_target) _target->SetAlpha(_startAlpha);
}

void UIAFade::ResetDefaultState() {
    if (_target) _target->SetAlpha(_defaultAlpha);
}

engine::Task<void> UIAFade::Play(engine::CancellationToken ct) {
    // The run works on copies, so changing the fields midway affects only the next run. The target
    // is tested again at every write.
    engine::Ref<engine::CanvasGroup> target = _target;
    const float from = _startAlpha, to = _endAlpha;
    auto write = [target, from, to](float t) {
        if (target) target->SetAlpha(from + Clamp01(t) * (to - from));
    };
    engine::Routine routine =
        quillon::CorCol::LerpValue01(_duration, quillon::TimeScaleType::UNSCALED, write, nullptr);
    co_await RunUntilEnd(*this, std::move(routine), ct);
}

}  // namespace tarnwick::ui
