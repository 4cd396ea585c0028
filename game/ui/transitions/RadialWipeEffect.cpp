/*
 * Stores the clamped factor even when there is no image, and sets up the radial fill again on each
 * call before writing the amount.
 */
#include "game/ui/transitions/RadialWipeEffect.h"

#include "game/ui/motion/Easing.h"

namespace tarnwick::ui {

void RadialWipeEffect::SetEffectFactor(float factor) {
    _factor = Clamp01(factor);
    if (!_image) return;
    _image->SetType(engine::Image::Type::Filled);
    _image->SetFillMethod(engine::Image::FillMethod::Radial360);
    _image->SetFillOrigin(2);
    _image->SetFillClockwise(true);
    _image->SetFillAmount(_factor);
}

}  // namespace tarnwick::ui
