#pragma once
// The curves the world's systems take from the scene, in one place so the scene's rules can be
// checked: the pop-in curves end at 1 (a city ends at full size) and the scale curves end at 0
// (a merged car and a label end at their resting scale).
#include "engine/math/curves/AnimationCurve.h"

namespace tarnwick {

struct WorldCurves {
    engine::AnimationCurve tapBoost;
    engine::AnimationCurve citySizeX, citySizeY;
    engine::AnimationCurve cityCoinX, cityCoinY;
    engine::AnimationCurve dotsFade;
    engine::AnimationCurve mergeMovement, mergeScale;
    engine::AnimationCurve incomeTextScale;

    // The game scene's curves.
    static WorldCurves Authored();
};

}  // namespace tarnwick
