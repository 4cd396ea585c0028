/*
 * Scans the collected UI graphics and answers true at the first visible, hittable one that reaches
 * all four screen edges.
 */
#include "game/ui/panels/OpenPanels.h"

#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"

namespace tarnwick {

bool AnyPanelOpen() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    for (const engine::UIGraphicEntry& entry : engine::CollectUIGraphics()) {
        if (!entry.hittable || entry.alpha <= 0 || entry.graphic->GetColor().a <= 0) continue;
        const engine::Rect r = engine::RectTransform::Of(entry.graphic->GetSceneObject()).WorldRect();
        // Touching the edges is enough: on a 720x1280 screen, 0..720 by 0..1280 counts, but a left
        // edge at 1 does not.
        if (r.XMin() <= 0 && r.YMin() <= 0 && r.XMax() >= width && r.YMax() >= height) return true;
    }
    return false;
}

}  // namespace tarnwick
