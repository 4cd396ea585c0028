/*
 * Fills the two level labels when a show begins and leaves the bar to callers of SetProgress.
 * MData is awaited once in OnCreation and kept for later shows.
 */
#include "game/ui/hud/UIPLevelProgress.h"

#include <algorithm>
#include <string>

#include "game/app/managers/MData.h"

namespace tarnwick {

engine::Task<void> UIPLevelProgress::OnCreation() {
    if (engine::Label* text = _progressText.Get()) text->GetSceneObject().SetActive(_withText);
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    _mData = data;
}

void UIPLevelProgress::OnShowBegin() {
    const MData* data = _mData.Get();
    if (!data) return;
    // Read once per show, so a level change shows at the next one. Level 0 gives "1" and "2".
    const std::int64_t level = data->Level.Value();
    if (engine::Label* l = _currentLevelText.Get()) l->SetText(std::to_string(level + 1));
    if (engine::Label* l = _nextLevelText.Get()) l->SetText(std::to_string(level + 2));
}

void UIPLevelProgress::SetProgress(float progress) {
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(clamped);
    // The cast truncates, so 0.999 reads 99% and 100% appears only on a full bar.
    if (_withText)
        if (engine::Label* l = _progressText.Get()) l->SetText(std::to_string(int(clamped * 100)) + "%");
}

}  // namespace tarnwick
