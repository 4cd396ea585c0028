#pragma once
// The named curves as the routines take them. A curve the asset lacks (already logged by
// `Curves`) leaves the motion linear instead of stopping it.
#include "framework/core/routines/CorCol.h"
#include "game/app/curves/CurvesConfig.h"

namespace engine {
class AnimationCurve;
}

namespace tarnwick::ui {

quillon::CorCol::Curve AsRoutineCurve(const engine::AnimationCurve* curve);
quillon::CorCol::Curve PresetCurve(CurveType type);

inline float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

}  // namespace tarnwick::ui
