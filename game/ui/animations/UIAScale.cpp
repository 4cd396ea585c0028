/*
 * Drives a uniform scale through an eased routine: creation records the resting scale, the start
 * scale is applied before play, and the reset writes the recorded value back.
 */
#include "game/ui/animations/UIAScale.h"

#include "engine/core/Transform.h"
#include "framework/core/routines/CorCol.h"
#include "game/ui/motion/Easing.h"
#include "game/ui/motion/RoutineRun.h"

namespace tarnwick::ui {

namespace {
void SetUniformScale(const engine::Ref<engine::RectTransform>& target, float scale) {
    if (target) target->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1) * scale);
}
}  // namespace

engine::Task<void> UIAScale::OnCreation() {
    if (_scaleTarget) _defaultScale = _scaleTarget->GetTransform().LocalScale().x;
    co_return;
}

void UIAScale::BeforeStart() {
    SetUniformScale(_scaleTarget, _startScale);
}

void UIAScale::ResetDefaultState() {
    SetUniformScale(_scaleTarget, _defaultScale);
}

engine::Task<void> UIAScale::Play(engine::CancellationToken ct) {
    // The target and both scales are copied, so the callback uses only its own captures and a
    // field edited during a run counts from the next one.
    engine::Ref<engine::RectTransform> target = _scaleTarget;
    const float from = _startScale, to = _endScale;
    // From 0.8 to 1, an eased value of 0.5 gives 0.9; the clamp stops any overshoot.
    auto write = [target, from, to](float c) { SetUniformScale(target, from + Clamp01(c) * (to - from)); };
    quillon::CorCol::Curve curve = PresetCurve(CurveType::EaseInOut);
    engine::Routine routine =
        quillon::CorCol::LerpValue01(_duration, curve, quillon::TimeScaleType::UNSCALED, write, nullptr);
    co_await RunUntilEnd(*this, std::move(routine), ct);
}

}  // namespace tarnwick::ui
