/*
 * Drives a wipe effect to full cover, switches the windows, then drives it back. BeforeStart
 * clears the cover, and RunFactor serves both directions. The effect is optional: without one the
 * steps and their waits still run, only nothing is drawn over the switch.
 */
#include "game/ui/transitions/UITTransitionEffect.h"

#include <vector>

#include "engine/async/WhenAll.h"
#include "framework/core/routines/CorCol.h"
#include "game/ui/motion/Easing.h"

namespace tarnwick::ui {

void UITTransitionEffect::BeforeStart() {
    if (_transitionEffect) _transitionEffect->SetEffectFactor(0);
}

// Progress 0.25 gives factor 0.25 when covering and 0.75 when uncovering. Unscaled time keeps the
// wipe moving while the game's time scale is 0.
engine::Routine UITTransitionEffect::RunFactor(bool covering) {
    engine::Ref<RadialWipeEffect> effect = _transitionEffect;
    auto write = [effect, covering](float t) {
        const float c = Clamp01(t);
        if (effect) effect->SetEffectFactor(covering ? c : 1 - c);
    };
    return quillon::CorCol::LerpValue01(_oneWayDuration, quillon::TimeScaleType::UNSCALED, write, nullptr);
}

engine::Task<void> UITTransitionEffect::Transition(engine::Ref<quillon::UIWindow>,
                                                   engine::Ref<quillon::UIWindow>, TaskFactory taskToAwait) {
    engine::Ref<UITTransitionEffect> self(this);
    engine::Routine covering = RunFactor(true);
    co_await covering;
    if (!self) co_return;

    CloseCurrentWindow.Execute();
    OpenNextWindow.Execute();

    std::vector<engine::Task<void>> covered;
    covered.push_back(taskToAwait());
    covered.push_back(quillon::CorCol::Delay(_hiddenDuration));
    engine::Task<void> bothOver = engine::WhenAll(std::move(covered));
    // Uncovering waits for both the given task and the hidden time, so a quick task does not
    // shorten the covered phase.
    co_await bothOver;
    if (!self) co_return;

    engine::Routine uncovering = RunFactor(false);
    co_await uncovering;
}

}  // namespace tarnwick::ui
