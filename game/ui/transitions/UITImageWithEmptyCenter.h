#pragma once
// An image with a hole in its middle grows until the hole has closed over the screen, a solid
// cover holds while the windows switch (at least `_hiddenDuration`), then the image shrinks back.
// Scaled time throughout.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UITransition.h"

namespace tarnwick::ui {

class UITImageWithEmptyCenter : public quillon::UITransition {
public:
    float _notFilledScale = 0;
    float _filledScale = 0;
    float _oneWayDuration = 0;
    float _hiddenDuration = 0;
    engine::Ref<engine::RectTransform> _scaledRT;
    engine::Ref<engine::SceneObject> _filledO;

protected:
    void BeforeStart() override;
    engine::Task<void> Transition(engine::Ref<quillon::UIWindow> currentWindow,
                                  engine::Ref<quillon::UIWindow> nextWindow,
                                  TaskFactory taskToAwait) override;

private:
    void SetImageScale(float scale);
    engine::Routine ScaleBetween(float from, float to);
};

}  // namespace tarnwick::ui
