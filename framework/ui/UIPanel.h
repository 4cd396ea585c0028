#pragma once
// A panel: shown on its own on top of its layer, or with a window that lists it. Its kind
// (UIPanelKinds.h) decides its layer and whether the window rules hide it.
#include "framework/ui/UIEntity.h"

namespace quillon {

// Marker of the panels the window rules close by themselves.
class IWindowDependentPanel {
public:
    virtual ~IWindowDependentPanel() = default;
};

class UIPanel : public UIEntity {
protected:
    UIPanel() = default;
};

}  // namespace quillon
