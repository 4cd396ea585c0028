#pragma once
// Easing functions: progress 0..1 in, eased progress out (back eases overshoot the range).
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
