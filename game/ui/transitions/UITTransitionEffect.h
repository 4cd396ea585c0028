#pragma once
// Runs an effect's factor from 0 to 1 on unscaled time, switches the windows under full cover,
// holds at least `_hiddenDuration` of scaled time, then runs the factor back to 0. At time scale 0
// the first half still completes and the screen stays covered until time runs again.
#include "engine/core/Ref.h"
#include "framework/ui/UITransition.h"
#include "game/ui/transitions/RadialWipeEffect.h"

namespace tarnwick::ui {

class UITTransitionEffect : public quillon::UITransition {
public:
    engine::Ref<RadialWipeEffect> _transitionEffect;
    float _oneWayDuration = 0.3f;
    float _hiddenDuration = 0.2f;

protected:
    void BeforeStart() override;
    engine::Task<void> Transition(engine::Ref<quillon::UIWindow> currentWindow,
                                  engine::Ref<quillon::UIWindow> nextWindow,
                                  TaskFactory taskToAwait) override;

private:
    engine::Routine RunFactor(bool covering);
};

}  // namespace tarnwick::ui
