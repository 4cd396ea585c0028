/*
 * Converts the safe area from screen pixels to anchor fractions once, in Awake; with a zero screen
 * width or height the anchors stay as they were.
 */
#include "game/ui/hud/UISafeArea.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"

namespace tarnwick {

void UISafeArea::Awake() {
    _panel = GetSceneObject().GetComponent<engine::RectTransform>();
    if (!_panel) {
        LogError("Cannot apply safe area - no RectTransform found.");
        engine::SceneObject::Destroy(&GetSceneObject());
        return;
    }
    _safeAreaRect = engine::Screen::SafeArea();
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    if (w <= 0 || h <= 0) return;
    const engine::Rect& a = _safeAreaRect;
    // On a screen 2000 high, a safe area at y 100 with height 1800 gives vertical anchors 0.05 and
    // 0.95.
    _panel->SetAnchors({a.x / w, a.y / h}, {(a.x + a.width) / w, (a.y + a.height) / h});
}

}  // namespace tarnwick
