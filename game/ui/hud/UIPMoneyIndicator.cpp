/*
 * Subscribes the label to the balance on each show, or logs an error without MData; get_str writes
 * all digits, however large the number.
 */
#include "game/ui/hud/UIPMoneyIndicator.h"

#include "game/app/managers/MData.h"

namespace tarnwick {

void UIPMoneyIndicator::OnShowEnd() {
    MData* data = MData::Resolve();
    if (!data) {
        LogError("MData is missing");
        return;
    }
    engine::Ref<engine::Label> label = _currentMoneyText;
    ShowtimeDisposables().Add(data->Money.Subscribe([label](const mpz_class& money) {
        if (engine::Label* l = label.Get()) l->SetText(money.get_str());
    }));
}

}  // namespace tarnwick
