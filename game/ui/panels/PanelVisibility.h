#pragma once
// The one way a panel shows or hides over its canvas group: fully drawn and taking taps, or
// invisible and letting every tap through to what lies below.
namespace engine {
class CanvasGroup;
}

namespace tarnwick {

// A null group (its panel already destroyed) is left alone.
void ShowPanel(engine::CanvasGroup* group, bool show);
// Whether a group takes taps, its alpha left to a fade that runs on its own (a panel fading in
// takes taps at once; a banner that only shows something never does).
void LetPanelTakeTaps(engine::CanvasGroup* group, bool takesTaps);

}  // namespace tarnwick
