#pragma once
// The banners that announce a new car or a short text, and the shared coin burst. A banner shows
// at once and fades out after a moment; a new text replaces the one still showing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/economy/bars/CoinEffect.h"
#include "game/economy/common/SceneInstance.h"

namespace tarnwick {

class ShowTips : public engine::Behaviour, public SceneInstance<ShowTips> {
public:
    static constexpr float ShownSeconds = 1.5f;
    static constexpr float FadeSeconds = 0.3f;

    engine::Ref<engine::CanvasGroup> MyCarAnimator;
    engine::Ref<engine::CanvasGroup> TextTipsAnimator;
    engine::Ref<engine::Label> ShowText;
    engine::Ref<CoinEffect> coinEffect;

    void ShowCarTips();
    void ShowTextTips(const std::string& Show);
    void PlayCoinsEffect();

protected:
    void Awake() override;

private:
    void Trigger(engine::CanvasGroup* banner, engine::TweenPtr& running);

    engine::TweenPtr _car, _text;
};

}  // namespace tarnwick
