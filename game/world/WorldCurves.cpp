/*
 * Builds the full set of curves from fixed keyframes on each call; every curve runs over times 0
 * to 1, so none of them carries a duration in seconds.
 */
#include "game/world/WorldCurves.h"

namespace tarnwick {

WorldCurves WorldCurves::Authored() {
    using engine::AnimationCurve;
    using engine::Keyframe;
    WorldCurves c;
    c.tapBoost = AnimationCurve::Linear(0, 0, 1, 1);
    // The building widens first and then rises, with a small overshoot the clamp flattens.
    c.citySizeX = AnimationCurve({{0, 0, 0, 3}, {0.6f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    c.citySizeY = AnimationCurve({{0, 0, 0, 0}, {0.3f, 0.35f, 2, 2}, {1, 1, 0, 0}});
    c.cityCoinX = AnimationCurve({{0, 0, 0, 0}, {0.35f, 1, 0, 0}, {1, 0, 0, 0}});
    c.cityCoinY = AnimationCurve({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {1, 0, 0, 0}});
    c.dotsFade = AnimationCurve::Linear(0, 0, 1, 1);
    c.mergeMovement = AnimationCurve::EaseInOut(0, 0, 1, 1);
    c.mergeScale = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // The value starts at 0.3, reaches 1 at time 0.15, holds there until 0.8 and then drops to 0
    // at the end.
    c.incomeTextScale = AnimationCurve({{0, 0.3f, 0, 6}, {0.15f, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, 0, 0}});
    return c;
}

}  // namespace tarnwick
