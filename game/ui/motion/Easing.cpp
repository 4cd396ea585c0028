#include "game/ui/motion/Easing.h"

#include "engine/math/curves/AnimationCurve.h"
#include "game/app/curves/Curves.h"

namespace tarnwick::ui {

quillon::CorCol::Curve AsRoutineCurve(const engine::AnimationCurve* curve) {
    if (!curve) return [](float t) { return t; };
    // The curves live as long as the engine that holds the presets or the owner that holds them.
    return [curve](float t) { return curve->Evaluate(t); };
}

quillon::CorCol::Curve PresetCurve(CurveType type) {
    return AsRoutineCurve(Curves::GetPreset(type));
}

}  // namespace tarnwick::ui
