// The fade overlay: a full-screen image above everything whose group alpha is the overlay's
// strength; while it is raised (and RaycastFadeImg is set) it catches every tap.
#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"

namespace quillon {

void UIManager::SetAllUiInteractable(bool interactable) {
    if (engine::CanvasGroup* group = _mainCG.Get()) group->SetInteractable(interactable);
}

void UIManager::SetFadeColor(engine::Color newColor) {
    if (engine::Image* image = _fadeImage.Get()) image->SetColor(newColor.WithAlpha(1));
}

void UIManager::SetFadeRaycast(bool catchesInput) {
    if (engine::Image* image = _fadeImage.Get()) image->SetRaycastTarget(catchesInput);
}

engine::Task<void> UIManager::FadeTo(float targetAlpha, float duration) {
    _fadeDisposable.Clear();
    if (targetAlpha > 0 && _settings.RaycastFadeImg) SetFadeRaycast(true);
    // A duration of 0 or less takes effect at once; a negative one would otherwise never end
    // and leave the overlay catching input.
    if (duration <= 0) {
        if (engine::CanvasGroup* group = _fadeCG.Get()) group->SetAlpha(targetAlpha);
        if (targetAlpha == 0) SetFadeRaycast(false);
        co_return;
    }
    engine::TaskLifePtr routine = RunTask(FadeLerp(targetAlpha, duration));
    _fadeDisposable.Add(engine::Disposable::Create([routine] {
        if (routine->alive && routine->scheduler) routine->scheduler->Kill(routine);
    }));
    // Timed on its own, not by the routine: a later fade may stop the routine meanwhile.
    co_await engine::Delay(duration, engine::TimeBase::Scaled);
    co_await engine::NextFrame();
}

engine::Task<void> UIManager::FadeLerp(float to, float duration) {
    engine::Ref<UIManager> self(this);
    engine::Ref<engine::CanvasGroup> group = _fadeCG;
    if (!group) co_return;
    const float from = group->Alpha();
    const double begin = engine::Time::TimeSinceStart();
    co_await engine::NextFrame();
    while (true) {
        if (!self || !group) co_return;
        const double t = (engine::Time::TimeSinceStart() - begin) / duration;
        group->SetAlpha(from + static_cast<float>(std::clamp(t, 0.0, 1.0)) * (to - from));
        if (t > 1) break;
        co_await engine::NextFrame();
    }
    if (to == 0) SetFadeRaycast(false);
}

}  // namespace quillon
