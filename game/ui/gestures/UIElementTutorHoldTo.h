#pragma once
// A finger that fades in, presses, holds, releases and fades out, on real time: it keeps running
// while the game's time scale is 0.
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick::ui {

class UIElementTutorHoldTo : public quillon::MBWithLog {
public:
    engine::Ref<engine::RectTransform> _fingerRT;
    engine::Ref<engine::Image> _fingerImage1;
    engine::Ref<engine::Image> _fingerImage2;
    float _fingerPushedScale = 0.7f;
    float _fingerFadeDuration = 0.5f;
    float _fingerPushedTime = 1.0f;
    float _fingerScaleDownDuration = 0.2f;
    float _fingerScaleUpDuration = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideFinger();
    engine::Routine Press();

    engine::CompositeDisposable _tutorDisposables;
};

}  // namespace tarnwick::ui
