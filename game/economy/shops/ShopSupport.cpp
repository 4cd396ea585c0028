/*
 * Holds the small steps the shops share: showing a panel, sounds and toasts, moving money, percent
 * texts and rewarded videos. Helpers that need a singleton do nothing, or log an error for the
 * video, when it is absent.
 */
#include "game/economy/shops/ShopSupport.h"

#include <cstdio>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toast.h"
#include "game/app/managers/MData.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/sound/SoundManager.h"
#include "services/psdk/PSDK.h"
#include "services/tools/XTools.h"

namespace tarnwick {

void ShowPanel(engine::CanvasGroup* group, bool show) {
    if (!group) return;
    group->SetAlpha(show ? 1.0f : 0.0f);
    group->SetInteractable(show);
    // Alpha alone would leave an invisible panel that still catches taps.
    group->SetBlocksRaycasts(show);
}

void PlayShopSound(int clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip);
}

void ShowTopToast(const std::string& text) {
    engine::Toast::Show(text, engine::ToastPosition::Top);
}

void RefreshTapIncome() {
    if (ClickAddMoneyController* tap = ClickAddMoneyController::Instance()) tap->SetAllClickEarningNums();
}

bool TryPay(MData& data, const mpz_class& price) {
    const mpz_class balance = data.Money.Value();
    // A balance equal to the price is enough and ends at 0. On refusal nothing has been changed.
    if (balance < price) return false;
    data.Money.SetValue(balance - price);
    return true;
}

void Earn(MData& data, const mpz_class& amount) {
    data.Money.SetValue(data.Money.Value() + amount);
    // Income counts toward the total as well as the balance; TryPay leaves the total alone.
    data.SetAllMoney(data.AllMoney() + amount);
}

std::string PercentText(float fraction) {
    const float percent = fraction * 100.0f;
    char text[32];
    // The format drops trailing zeros: 0.125 gives 12.5%, 0.5 gives 50%.
    std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(percent));
    return text;
}

void ShowRewardedVideo(engine::Behaviour* owner, const std::string& eventName,
                       std::function<void()> granted) {
    orvik::PSDK* psdk = orvik::PSDK::Instance();
    if (!psdk) {
        engine::Log::Error("[Shops] 没有广告平台，不能看广告: " + eventName);
        return;
    }
    // The answer comes later, when the owner may be gone, so the reference is tested before
    // granted runs. The result is reported to XTools first, also when the video failed.
    engine::Ref<engine::Behaviour> alive(owner);
    psdk->AdShowRewardVideo([alive, eventName, granted](bool ok, const std::string&) {
        if (orvik::XTools* tools = orvik::XTools::Instance()) tools->OnVideoAdShowed(ok, eventName);
        if (ok && alive && granted) granted();
    });
}

}  // namespace tarnwick
