#pragma once
// Scales a rect transform uniformly from a start to an end scale, eased in and out, on unscaled
// time. The reset returns to the uniform scale of the x component the element had at creation.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIAnimation.h"

namespace tarnwick::ui {

class UIAScale : public quillon::UIAnimation {
public:
    engine::Ref<engine::RectTransform> _scaleTarget;
    float _startScale = 0.8f;
    float _endScale = 1;
    float _duration = 0.25f;

    engine::Task<void> OnCreation() override;
    void BeforeStart() override;
    void ResetDefaultState() override;
    engine::Task<void> Play(engine::CancellationToken ct) override;

    float DefaultScale() const { return _defaultScale; }

private:
    float _defaultScale = 1;
};

}  // namespace tarnwick::ui
