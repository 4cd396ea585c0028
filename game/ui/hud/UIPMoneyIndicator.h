#pragma once
// Shows the balance in plain decimal digits while shown.
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIPanelKinds.h"

namespace tarnwick {

class UIPMoneyIndicator : public quillon::UIWindowDependentPanel {
public:
    engine::Ref<engine::Label> _currentMoneyText;

protected:
    void OnShowEnd() override;
};

}  // namespace tarnwick
