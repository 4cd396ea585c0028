#pragma once
// Fades a canvas group linearly from a start to an end alpha on unscaled time, so a window still
// fades while the game stands at time scale 0.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIAnimation.h"

namespace tarnwick::ui {

class UIAFade : public quillon::UIAnimation {
public:
    engine::Ref<engine::CanvasGroup> _target;
    float _startAlpha = 0;
    float _endAlpha = 1;
    float _duration = 0.3f;

    engine::Task<void> OnCreation() override;
    void BeforeStart() override;
    void ResetDefaultState() override;
    engine::Task<void> Play(engine::CancellationToken ct) override;

    float DefaultAlpha() const { return _defaultAlpha; }

private:
    float _defaultAlpha = 1;
};

}  // namespace tarnwick::ui
