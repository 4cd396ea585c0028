/*
 * Fades two canvas-group banners through one shared routine, Trigger, with a separate tween handle
 * for each, so restarting one leaves the other running.
 */
#include "game/economy/bars/ShowTips.h"

#include "engine/tween/Tweens.h"

namespace tarnwick {

void ShowTips::Awake() {
    ClaimInstance(this);
    for (engine::CanvasGroup* banner : {MyCarAnimator.Get(), TextTipsAnimator.Get()})
        if (banner) banner->SetAlpha(0);
}

// A running tween is killed first, or its later steps would dim the banner just restored to alpha
// 1. With the current constants a banner is gone 1.8 seconds after its last trigger.
void ShowTips::Trigger(engine::CanvasGroup* banner, engine::TweenPtr& running) {
    if (!banner) return;
    if (running) running->Kill();
    banner->SetAlpha(1);
    engine::Ref<engine::CanvasGroup> group(banner);
    running = engine::Tweens::Float(this, 1, 0, FadeSeconds, [group](const float& a) {
        if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(a);
    });
    running->SetEase(engine::Ease::Linear).SetDelay(ShownSeconds);
}

void ShowTips::ShowCarTips() {
    Trigger(MyCarAnimator.Get(), _car);
    ShowTextTips("车辆增加");
}

void ShowTips::ShowTextTips(const std::string& Show) {
    if (engine::Label* label = ShowText.Get()) label->SetText(Show);
    Trigger(TextTipsAnimator.Get(), _text);
}

void ShowTips::PlayCoinsEffect() {
    if (CoinEffect* effect = coinEffect.Get()) effect->CoinEffectShow();
}

}  // namespace tarnwick
