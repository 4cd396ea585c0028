#pragma once
// Fades the closing window and its closing panels out while the next window and its opening
// panels fade in, on scaled time: the switch stands still while the game's time scale is 0.
// The closing side's canvas groups end at alpha 1 again, ready for their next show.
#include "framework/ui/UITransition.h"

namespace tarnwick::ui {

class UITCrossFade : public quillon::UITransition {
public:
    // Fraction of the duration after which the closing side has faded out.
    float _closingWindowFadeEnd = 1.0f;
    // Fraction of the duration at which the opening side starts to fade in.
    float _openingWindowFadeStart = 0.0f;
    float _duration = 1.0f;

protected:
    engine::Task<void> Transition(engine::Ref<quillon::UIWindow> currentWindow,
                                  engine::Ref<quillon::UIWindow> nextWindow,
                                  TaskFactory taskToAwait) override;
};

}  // namespace tarnwick::ui
