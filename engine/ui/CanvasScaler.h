#pragma once
// Scales a root canvas so that its design resolution fits the screen, matching width, height
// or a blend of both.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler final : public Behaviour {
public:
    Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 r) { _reference = r; }
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m; }
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

private:
    Vector2 _reference{720, 1280};
    float _match = 0;
};

}  // namespace engine
