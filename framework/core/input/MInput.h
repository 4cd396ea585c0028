#pragma once
// The input manager: the gestures of MInputGestures, fed by the pointer events of one UI image
// and ticked once a frame while the manager is enabled. Settings are edited before the first
// enable (or loaded with MInputSettings::Load); every enable scales and binds them afresh.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/input/MInputGestures.h"
#include "framework/core/managers/Manager.h"

namespace quillon {

namespace detail {
// The engine's clocks and screen, as the gestures read them.
class MInputEngineEnvironment : public MInputEnvironment {
public:
    double UnscaledTime() const override;
    double ScaledTime() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
};
}  // namespace detail

class MInput : public Manager<MInput>, private detail::MInputEngineEnvironment, public MInputGestures {
public:
    using SwipeDirection = MInputGestures::SwipeDirection;

    MInput();

    // Without an image no gesture is ever reported. Takes effect at the next enable.
    void SetInputImage(engine::Image* image) { _inputImage = image; }
    // The fixed static-joystick centre, read as a screen position when the manager binds.
    void SetPresetAnchor(engine::RectTransform* anchor) { _presetAnchor = anchor; }

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    void BindImageEvents();

    engine::Ref<engine::Image> _inputImage;
    engine::Ref<engine::RectTransform> _presetAnchor;
};

}  // namespace quillon
