/*
 * Subscribes the label to the saved level indicator on each show, and logs an error instead when
 * there is no MData.
 */
#include "game/ui/hud/UIPLevelIndicator.h"

#include <string>

#include "game/app/managers/MData.h"

namespace tarnwick {

void UIPLevelIndicator::OnShowEnd() {
    MData* data = MData::Resolve();
    if (!data) {
        LogError("MData is missing");
        return;
    }
    engine::Ref<engine::Label> label = _currentLevelText;
    ShowtimeDisposables().Add(data->LevelIndicator.Subscribe([label](std::int32_t level) {
        // Widened first, so adding 1 cannot overflow at the largest 32-bit level.
        if (engine::Label* l = label.Get()) l->SetText("LEVEL " + std::to_string(std::int64_t(level) + 1));
    }));
}

}  // namespace tarnwick
