#pragma once
// Takes the mouse wheel over its object (a UI element) and hands the steps on, so the wheel
// reaches only what lies under the pointer: a wheel over a panel above it goes to the panel.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace tarnwick {

class WheelCatcher : public engine::Behaviour, public engine::IScrollHandler {
public:
    std::function<void(engine::Vector2 steps)> OnWheel;

    void OnScroll(engine::PointerEventData& data) override {
        if (OnWheel) OnWheel(data.scrollDelta);
    }
};

}  // namespace tarnwick
