/*
 * Drives a canvas group's alpha and tap flags; ShowPanel sets the alpha, then leaves both flags to
 * LetPanelTakeTaps, which also works alone.
 */
#include "game/ui/panels/PanelVisibility.h"

#include "engine/ui/CanvasGroup.h"

namespace tarnwick {

void ShowPanel(engine::CanvasGroup* group, bool show) {
    if (!group) return;
    group->SetAlpha(show ? 1.0f : 0.0f);
    LetPanelTakeTaps(group, show);
}

void LetPanelTakeTaps(engine::CanvasGroup* group, bool takesTaps) {
    if (!group) return;
    group->SetInteractable(takesTaps);
    group->SetBlocksRaycasts(takesTaps);
}

}  // namespace tarnwick
