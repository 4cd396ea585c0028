/*
 * Runs one asset through buying, growing and selling, with the preference store as the record of
 * ownership between sessions. Start fills the labels, restores the saved state, then lets
 * UpdateState pick the visible face and start or stop the two timers. Purchases and the free grant
 * meet in BecomeOwned; SellItem undoes it. IsBuy has to change before UpdateState and before the
 * panel is told, since both work from the new state.
 */
#include "game/economy/shops/SingleItem.h"

#include "engine/async/Awaiters.h"
#include "engine/render/Sprite.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/shops/TasksPanel.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

// The order matters: InitData sets the value to zero, InitJudgeState then puts back the saved one,
// and UpdateState reads the IsBuy it settled. The balance is looked up only when none was assigned
// beforehand.
void SingleItem::Start() {
    InitData();
    InitJudgeState();
    UpdateState();
    if (!m_data) StartRoutine(ResolveData());
}

engine::Routine SingleItem::ResolveData() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    // Checked again because m_data may have been assigned while the routine was waiting.
    if (!m_data) m_data = data;
}

void SingleItem::InitData() {
    if (engine::Image* icon = MyIconImage.Get(); icon && !ItemIcon.empty())
        icon->SetSprite(engine::Sprite::Load(ItemIcon));
    for (const auto& label : {NotBuyItemName_T, BuyItemName_T})
        if (engine::Label* l = label.Get()) l->SetText(ItemName);
    if (engine::Label* l = BuyItemCost_T.Get())
        l->SetText(MyNumericConversion::ConvertNumberToString(ItemCost));
    if (engine::Label* l = NotBuyItemBtnCost_T.Get())
        l->SetText("费用:" + MyNumericConversion::ConvertNumberToString(ItemCost));
    UpdateMySellPrice(mpz_class(0));
    if (engine::Button* b = BuyOrSellBtns.Get())
        b->OnClick().AddListener([this] { OnClickBuyOrSellBnts(); }, this);
}

// Ownership is the presence of the key, whatever number it holds. The value falls back to the
// purchase price when none was stored: an asset bought for 500 and growing by 5 a second comes
// back at 500 if the game closes before the first 60 s save. Time away adds no growth here.
void SingleItem::InitJudgeState() {
    const std::string incomeKey = SaveKeys::Task_Income + ItemCoding;
    if (!orvik::Prefstore::HasKey(SaveKeys::Task + ItemCoding)) {
        IsBuy = false;
        IsBuyCost = 0;
        orvik::Prefstore::DeleteKey(incomeKey);
        return;
    }
    IsBuy = true;
    IsBuyCost = ItemCost;
    mpz_class value = ItemCost;
    if (orvik::Prefstore::HasKey(incomeKey)) {
        const std::string text = orvik::Prefstore::GetString(incomeKey, "");
        if (!quillon::TryParseBigInteger(text, value) || value < 0) {
            LogError("存档\"" + incomeKey + "\"不是整数: \"" + text + "\"，按买入价计算");
            value = ItemCost;
        }
    }
    UpdateMySellPrice(std::move(value));
}

void SingleItem::UpdateState() {
    for (int i = 0; i < 2; ++i) {
        // For an owned asset, index 0 gives false == true and is hidden, while index 1 gives true
        // == true and is shown.
        const bool shown = (i == 1) == IsBuy;
        if (engine::SceneObject* o = InfoStateShow[i].Get()) o->SetActive(shown);
        if (engine::SceneObject* o = BntsStateShow[i].Get()) o->SetActive(shown);
    }
    if (IsBuy) {
        // The null checks let UpdateState run repeatedly without starting a second timer, which
        // would double the growth.
        if (!_growth) _growth = StartRoutine(Grow());
        if (!_save) _save = StartRoutine(SaveValue());
        return;
    }
    if (_growth) StopRoutine(_growth);
    if (_save) StopRoutine(_save);
    // Clearing the handles lets the next purchase start new timers, and TimersRunning reads
    // _growth.
    _growth.reset();
    _save.reset();
}

void SingleItem::UpdateMySellPrice(mpz_class value) {
    sellItemMoey = std::move(value);
    if (engine::Label* l = SellItemMoney_T.Get())
        l->SetText(MyNumericConversion::ConvertNumberToString(sellItemMoey));
}

engine::Routine SingleItem::Grow() {
    for (;;) {
        co_await engine::Delay(1.0);
        // Zero means there is no value to grow, so it stays at zero.
        if (sellItemMoey != 0) UpdateMySellPrice(sellItemMoey + ItemValueAdded);
    }
}

engine::Routine SingleItem::SaveValue() {
    for (;;) {
        co_await engine::Delay(SaveSeconds);
        Log("保存了数据");
        orvik::Prefstore::SetString(SaveKeys::Task_Income + ItemCoding,
                                    quillon::ToDecimalString(sellItemMoey));
    }
}

void SingleItem::OnClickBuyOrSellBnts() {
    orvik::Prefstore::Commit commit;
    PlayShopSound(SoundManager::Click);
    if (IsBuy)
        SellItem();
    else
        BuyItem();
}

// UpdateState may start Grow before the price is set because Grow waits a second before its first
// step.
void SingleItem::BecomeOwned(const char* logText) {
    orvik::Prefstore::SetInt(SaveKeys::Task + ItemCoding, 1);
    IsBuy = true;
    UpdateState();
    Log(logText + ItemCoding);
    UpdateMySellPrice(ItemCost);
    IsBuyCost = ItemCost;
}

void SingleItem::BonusChanged() {
    if (!addition) return;
    if (TasksPanel* panel = tasksPanel.Get()) panel->CorporateBonusChanged();
}

void SingleItem::BuyItem() {
    if (IsBuy) return;
    MData* data = m_data.Get();
    // Payment comes before any ownership change, so a refusal leaves the asset untouched. An
    // unresolved balance shows the same toast as a shortfall.
    if (!data || !TryPay(*data, ItemCost)) {
        ShowTopToast("钱不够!!!");
        return;
    }
    BecomeOwned("购买了当前标记");
    if (TasksPanel* panel = tasksPanel.Get()) {
        panel->ShowAllBuy = false;
        panel->SetAllBuyOrSellBtns();
    }
    BonusChanged();
}

// Unlike BuyItem, leaves refreshing the panel's buttons to the caller.
bool SingleItem::AllBuyItems() {
    if (IsBuy) return false;
    MData* data = m_data.Get();
    if (!data || !TryPay(*data, ItemCost)) return false;
    BecomeOwned("购买了");
    BonusChanged();
    return true;
}

void SingleItem::SignGet() {
    if (IsBuy) {
        Log("签到领取的资产已经拥有: " + ItemCoding);
        return;
    }
    // Nothing is paid, yet the value still starts at the full ItemCost.
    BecomeOwned("签到领取了xxx");
    if (TasksPanel* panel = tasksPanel.Get()) {
        panel->ShowAllBuy = false;
        panel->SetAllBuyOrSellBtns();
    }
    BonusChanged();
}

void SingleItem::SellItem() {
    MData* data = m_data.Get();
    if (!IsBuy || !data) return;  // without the balance a sale would lose the value
    orvik::Prefstore::DeleteKey(SaveKeys::Task + ItemCoding);
    orvik::Prefstore::DeleteKey(SaveKeys::Task_Income + ItemCoding);
    IsBuy = false;
    UpdateState();
    Log("卖出了");
    // Pay out before the reset below, which wipes the amount.
    Earn(*data, sellItemMoey);
    UpdateMySellPrice(mpz_class(0));
    IsBuyCost = 0;
    if (TasksPanel* panel = tasksPanel.Get()) {
        panel->JudgeMyBtnsState();
        panel->SetAllBuyOrSellBtns();
        panel->UpdateShowInfo();
    }
    BonusChanged();
}

}  // namespace tarnwick
