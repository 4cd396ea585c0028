/*
 * Shows one offline offer and settles it through a rewarded video or by giving it up.
 * SetOfflineNums opens the offer by clearing _paid; a payout or GiveUp sets it again, and the
 * video callback checks it before paying. The amount is therefore set first and the panel opened
 * afterwards.
 */
#include "game/economy/offline/OfflinePanel.h"

#include "game/app/managers/MData.h"
#include "game/economy/bars/ShowTips.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"

namespace tarnwick {

void OfflinePanel::Start() {
    if (engine::Button* b = receiveBtns.Get())
        b->OnClick().AddListener([this] { Receive(1, "领取离线收益"); }, this);
    if (engine::Button* b = DoublereceiveBtns.Get())
        b->OnClick().AddListener([this] { Receive(2, "GetDoubleOffline"); }, this);
    if (engine::Button* b = GiveUpBtns.Get()) b->OnClick().AddListener([this] { GiveUp(); }, this);
    if (engine::Button* b = KeepBtns.Get())
        b->OnClick().AddListener(
            [this] {
                PlayShopSound(SoundManager::Click);
                ShowCloseConfirm(false);
            },
            this);
    if (!mData) StartRoutine(ResolveData());
}

engine::Routine OfflinePanel::ResolveData() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    // Checked again because mData may have been set while the coroutine waited; that reference is
    // kept.
    if (!mData) mData = data;
}

void OfflinePanel::SetOfflineNums(mpz_class value) {
    offlineNums = std::move(value);
    _paid = false;
    if (engine::Label* l = offlineNums_t.Get())
        l->SetText(MyNumericConversion::ConvertNumberToString(offlineNums) + "元");
}

void OfflinePanel::OpenOrHideMyPanel(bool Show) {
    // Opening and closing both drop a question left over from before.
    ShowCloseConfirm(false);
    ShowPanel(MyPanelCanvas.Get(), Show);
}

void OfflinePanel::ShowCloseConfirm(bool shown) {
    if (engine::SceneObject* confirm = CloseConfirm.Get()) confirm->SetActive(shown);
}

void OfflinePanel::AskToClose() {
    PlayShopSound(SoundManager::Close);
    // A settled offer, or a panel with no question object, closes without asking.
    if (_paid || !CloseConfirm) {
        OpenOrHideMyPanel(false);
        return;
    }
    ShowCloseConfirm(true);
}

// The offer is offered once per start: given up, it is gone, and a video answer that still
// comes pays nothing.
void OfflinePanel::GiveUp() {
    PlayShopSound(SoundManager::Close);
    _paid = true;
    Log("放弃离线收益" + offlineNums.get_str());
    OpenOrHideMyPanel(false);
}

// The payment runs in the callback, which may come long after the click, so the state is tested
// there and not at the click. A missing mData returns before _paid is set, leaving the offer open
// for another try.
void OfflinePanel::Receive(int times, const char* eventName) {
    PlayShopSound(SoundManager::Click);
    ShowRewardedVideo(*this, eventName, [this, times] {
        MData* data = mData.Get();
        // Two videos answered for one offer pay it once.
        if (_paid || !data) return;
        _paid = true;
        PlayShopSound(SoundManager::Coin);
        if (ShowTips* tips = ShowTips::Instance()) tips->PlayCoinsEffect();
        Earn(*data, offlineNums * times);
        Log("领取离线收益" + std::to_string(times) + "倍");
        OpenOrHideMyPanel(false);
    });
}

}  // namespace tarnwick
