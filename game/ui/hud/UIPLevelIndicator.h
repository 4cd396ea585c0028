#pragma once
// Shows "LEVEL n", n one more than the save data's level indicator, while shown.
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIPanelKinds.h"

namespace tarnwick {

class UIPLevelIndicator : public quillon::UIWindowDependentPanel {
public:
    engine::Ref<engine::Label> _currentLevelText;

protected:
    void OnShowEnd() override;
};

}  // namespace tarnwick
