#pragma once
// The six panel kinds. A kind only decides the layer and whether the window rules hide it.
// UIWindowDependentPanel and UISelfDependentPanel are kept for the game's panels but new panels
// should pick another kind; they carry no [[deprecated]] since warnings fail the build.
#include "framework/ui/UIPanel.h"

namespace quillon {

// Drawn below the windows.
class UIUnderWindowPanel : public UIPanel {};
class UIDefaultPanel : public UIPanel {};
class UIPopUpPanel : public UIPanel {};
// Drawn above the pop-ups.
class UIOnTopPanel : public UIPanel {};
// Closes when a window that does not list it opens, and when the last window closes.
class UIWindowDependentPanel : public UIPanel, public IWindowDependentPanel {};
// Shown and hidden only by explicit calls; behaves as UIDefaultPanel.
class UISelfDependentPanel : public UIPanel {};

}  // namespace quillon
