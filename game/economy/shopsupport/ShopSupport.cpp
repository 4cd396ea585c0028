/*
 * Small helpers through which the shops play sounds, move money and refresh the tap income; the
 * sound and income calls do nothing when their singleton is absent.
 */
#include "game/economy/shopsupport/ShopSupport.h"

#include <cstdio>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/ui/Toast.h"
#include "game/app/managers/MData.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/sound/SoundManager.h"

namespace tarnwick {

void PlayShopSound(int clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip);
}

void ShowTopToast(const std::string& text) {
    engine::Toast::Show(text, engine::ToastPosition::Top);
}

void RefreshTapIncome() {
    if (ClickAddMoneyController* tap = ClickAddMoneyController::Instance()) tap->SetAllClickEarningNums();
}

// Leaves the lifetime total alone, as only Earn raises that: with a balance of 10, a price of 4
// leaves 6.
bool TryPay(MData& data, const mpz_class& price) {
    const mpz_class balance = data.Money.Value();
    if (balance < price) return false;
    data.Money.SetValue(balance - price);
    return true;
}

void Earn(MData& data, const mpz_class& amount) {
    data.Money.SetValue(data.Money.Value() + amount);
    data.SetAllMoney(data.AllMoney() + amount);
}

std::string PercentText(float fraction) {
    // Multiplied as float and widened only for printing; seven digits hide the rounding noise of
    // the product.
    const float percent = fraction * 100.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(percent));
    return text;
}

}  // namespace tarnwick
