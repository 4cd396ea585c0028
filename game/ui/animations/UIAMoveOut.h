#pragma once
// Slides a stretched rect transform in from, or out to, one side of the screen by moving both
// edge offsets together, eased in and out, on unscaled time.
//
// The offsets are in the canvas's units while the screen is measured in pixels: one screen width
// is the width in pixels divided by the root canvas's scale factor, so the element leaves the
// screen exactly at every canvas scale.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIAnimation.h"

namespace tarnwick::ui {

class UIAMoveOut : public quillon::UIAnimation {
public:
    enum class ScreenSide { Bottom = 0, Up = 1, Left = 2, Right = 3 };

    engine::Ref<engine::RectTransform> _targetRT;
    // false: slides in from `_from` to its place; true: slides out from its place to `_to`.
    bool _hideVariant = false;
    ScreenSide _from = ScreenSide::Bottom;
    ScreenSide _to = ScreenSide::Bottom;
    float _duration = 0.3f;
    engine::Vector2 _targetOffsetMin{};
    engine::Vector2 _targetOffsetMax{};

    void BeforeStart() override;
    void ResetDefaultState() override;
    engine::Task<void> Play(engine::CancellationToken ct) override;

    // The shift of one screen towards `side`, in the target's canvas units, read now. A side
    // outside the four throws std::out_of_range naming "side".
    engine::Vector2 GetOffsetMin(ScreenSide side) const;
    engine::Vector2 GetOffsetMax(ScreenSide side) const { return GetOffsetMin(side); }

private:
    // Screen pixels per canvas unit of the target's root canvas; 1 without one.
    float CanvasScale() const;
};

}  // namespace tarnwick::ui
