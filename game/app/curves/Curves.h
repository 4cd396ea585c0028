#pragma once
// The named curves, read once per run from the first loaded curves asset. A lookup without an
// asset logs and answers null, and tries the asset again next time.
#include "engine/math/curves/AnimationCurve.h"
#include "game/app/curves/CurvesConfig.h"

namespace tarnwick {

class Curves {
public:
    static const engine::AnimationCurve* GetPreset(CurveType presetType);
    static const engine::AnimationCurve* EaseInOut() { return GetPreset(CurveType::EaseInOut); }
    static const engine::AnimationCurve* SlowIn() { return GetPreset(CurveType::SlowIn); }
    static const engine::AnimationCurve* FastIn() { return GetPreset(CurveType::FastIn); }
};

// A serialisable choice of a named curve.
struct AnimationCurvePreset {
    CurveType Type = CurveType::EaseInOut;
    const engine::AnimationCurve* Curve() const { return Curves::GetPreset(Type); }
    const engine::AnimationCurve* GetCorrespondingCurve() const { return Curves::GetPreset(Type); }
};

}  // namespace tarnwick
