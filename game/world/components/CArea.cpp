/*
 * Plays a finite blink on an area's border as a chain of linear alpha tweens. An area keeps at
 * most one sequence, and a new blink or the area's destruction kills it.
 */
#include "game/world/components/CArea.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace tarnwick {

void CArea::MyShow() {
    engine::SpriteRenderer* border = StateBorderSprite.Get();
    if (!border) return;
    if (_blink) _blink->Kill();
    const engine::Color start = border->GetColor();
    _blink = engine::Tweens::CreateSequence(border);
    engine::Ref<engine::SpriteRenderer> target = border;
    float alpha = start.a;
    for (int i = 0; i < BlinkSteps; ++i) {
        // The step count has to stay even for the last step to be one that ends at 1.
        const float to = i % 2 == 0 ? 0.3f : 1.0f;
        engine::Color from = start, goal = start;
        from.a = alpha;
        goal.a = to;
        auto step = std::make_shared<engine::ValueTween<engine::Color>>(
            from, goal, BlinkStepSeconds, [target](const engine::Color& c) {
                if (engine::SpriteRenderer* r = target.Get()) r->SetColor(c);
            });
        step->SetEase(engine::Ease::Linear);
        _blink->Append(step);
        alpha = to;
    }
    _blink->AppendCallback([this] { Log("闪缩完成！"); });
}

void CArea::OnDestroy() {
    // The closing callback holds a bare this, so the sequence has to die before the area does.
    if (_blink) _blink->Kill();
    quillon::EntityComponent<CArea>::OnDestroy();
}

}  // namespace tarnwick
