#pragma once
// Fits its rectangle to the screen's safe area (free of notches and rounded corners) when its
// object is created.
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class UISafeArea : public quillon::MBWithLog {
public:
    engine::Ref<engine::RectTransform> _panel;
    engine::Rect _safeAreaRect;

protected:
    void Awake() override;
};

}  // namespace tarnwick
