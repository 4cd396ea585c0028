#pragma once
// A transition look driven by one factor: 0 leaves the screen free, 1 covers it. The cover is
// an image filled radially to the factor, sweeping clockwise from the top.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace tarnwick::ui {

class RadialWipeEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _image;

    float EffectFactor() const { return _factor; }
    // Clamped to 0..1.
    void SetEffectFactor(float factor);

private:
    float _factor = 0;
};

}  // namespace tarnwick::ui
