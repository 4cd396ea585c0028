/*
 * Shows the current money in a label by subscribing to the balance once the game data resolves,
 * and drops the subscription on disable.
 */
#include "scenes/main/BalancePreview.h"

#include "engine/rx/AddTo.h"
#include "game/app/managers/MData.h"
#include "game/economy/MyNumericConversion.h"

namespace scenes {

void BalancePreview::OnEnable() {
    RunTask(Follow());
}

void BalancePreview::OnDisable() {
    _subscriptions.Clear();
}

engine::Task<void> BalancePreview::Follow() {
    engine::Ref<tarnwick::MData> data = co_await tarnwick::MData::ResolveAsync();
    // The component may be disabled during the wait; subscribing then would come after OnDisable
    // has already cleared.
    if (!data || !IsActiveAndEnabled()) co_return;
    engine::Ref<engine::Label> label = _label;
    engine::AddTo(data->Money.Subscribe([label](const mpz_class& money) {
        if (engine::Label* l = label.Get())
            l->SetText(tarnwick::MyNumericConversion::ConvertNumberToString(money) + "元");
    }),
                  _subscriptions);
}

}  // namespace scenes
