/*
 * Runs a shop row from its stored state through purchase and upgrades. JudgeIsBuy restores IsBuy
 * and the level, SetUpgadeInfo prepares the price and gain of the next step in UpgradeCost and
 * AddMoneyInfo, and an upgrade click uses those prepared values. A step therefore pays first, adds
 * the prepared gain, stores the new level and only then prepares the next one.
 */
#include "game/economy/shops/LevelledShopRow.h"

#include "engine/render/Sprite.h"
#include "game/app/managers/MData.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/shops/ShopPrices.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

namespace {
void AddToIncomePerSecond(const mpz_class& amount) {
    if (AddMoneyController* income = AddMoneyController::Instance()) income->RefreshMyAddMoenyData(amount);
}
}  // namespace

void LevelledShopRow::Start() {
    InitData();
    // Must run before UpdateShowInfo, which picks its texts by IsBuy and the level.
    JudgeIsBuy();
    UpdateShowInfo();
    if (!m_Data) StartRoutine(ResolveData());
}

engine::Routine LevelledShopRow::ResolveData() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    if (!m_Data) m_Data = data;
}

void LevelledShopRow::InitData() {
    if (engine::Image* icon = MyItemIcon.Get(); icon && !ItemIcon.empty())
        icon->SetSprite(engine::Sprite::Load(ItemIcon));
    if (engine::Label* l = ItemName_T.Get()) l->SetText(ItemName);
    if (engine::Button* b = BuyOrUpgradeBnts.Get())
        b->OnClick().AddListener([this] { OnClickBuyOrUpgrade(); }, this);
}

void LevelledShopRow::JudgeIsBuy() {
    IsBuy = orvik::Prefstore::HasKey(_keys.bought + ItemCoding);
    int level = 0;
    if (IsBuy) {
        level = orvik::Prefstore::GetInt(_keys.level + ItemCoding, 0);
        if (level < 0 || level > MaxShopLevel) {
            LogError("存档\"" + std::string(_keys.level) + ItemCoding +
                     "\"超出范围: " + std::to_string(level));
            level = level < 0 ? 0 : MaxShopLevel;
        }
    }
    // Writes back the clamped level, or 0 for a row not bought, and calls AfterLevelStored, so a
    // concrete row's milestone check also runs at every start.
    SetMyItemLevel(level);
}

void LevelledShopRow::UpdateShowInfo() {
    if (IsBuy) {
        SetUpgadeInfo(myItemLevel);
        return;
    }
    if (engine::Label* l = CostOrUpgradeInfo_T.Get())
        l->SetText("购买:" + MyNumericConversion::ConvertNumberToString(ItemCost) + "元");
    if (engine::Label* l = AddMoneyInfo_T.Get())
        l->SetText("+" + MyNumericConversion::ConvertNumberToString(ItemValueAdded) + "元/秒");
}

void LevelledShopRow::SetMyItemLevel(int value) {
    myItemLevel = value;
    if (engine::Label* l = ItemLevel_T.Get()) l->SetText("等级:" + std::to_string(value));
    orvik::Prefstore::SetInt(_keys.level + ItemCoding, value);
    AfterLevelStored(value);
}

void LevelledShopRow::SetUpgadeInfo(int Level) {
    UpgradeCost = LevelUpgradeCost(ItemCost, Growth(), Level, _keys.scale);
    // With V = 10 the purchase adds 10, the step from level 1 adds 20 and the step from level 2
    // adds 30, making 60 per second at level 3.
    AddMoneyInfo = ItemValueAdded * (Level + 1);
    if (engine::Label* l = CostOrUpgradeInfo_T.Get())
        l->SetText("升级:" + MyNumericConversion::ConvertNumberToString(UpgradeCost) + "元");
    if (engine::Label* l = AddMoneyInfo_T.Get())
        l->SetText("+" + MyNumericConversion::ConvertNumberToString(AddMoneyInfo) + "元/秒");
}

void LevelledShopRow::RaiseOneLevel() {
    // Comes first because SetUpgadeInfo below overwrites AddMoneyInfo with the gain of the
    // following step.
    AddToIncomePerSecond(AddMoneyInfo);
    SetMyItemLevel(myItemLevel + 1);
    SetUpgadeInfo(myItemLevel);
}

void LevelledShopRow::UpgradeShortOfMoney() {
    ShowTopToast("钱不够!!!");
}

void LevelledShopRow::OnClickBuyOrUpgrade() {
    // Lives until the click is handled, so it spans the writes of a purchase or an upgrade.
    orvik::Prefstore::Commit commit;
    PlayShopSound(SoundManager::Click);
    if (!IsBuy) {
        Purchase();
        return;
    }
    Log("升级成功");
    MData* data = m_Data.Get();
    // A row whose MData is not resolved yet takes the same path as one short of money.
    if (data && TryPay(*data, UpgradeCost))
        RaiseOneLevel();
    else
        UpgradeShortOfMoney();
}

void LevelledShopRow::Purchase() {
    if (LogsPurchaseFirst()) Log("购买成功");
    if (!MayPurchase()) return;
    MData* data = m_Data.Get();
    if (!data || !TryPay(*data, ItemCost)) {
        ShowTopToast("钱不够!!!");
        return;
    }
    // Level 0 makes AddMoneyInfo exactly V, the gain of the purchase itself; SetUpgadeInfo(1) then
    // prepares the first upgrade.
    SetUpgadeInfo(0);
    AddToIncomePerSecond(AddMoneyInfo);
    // JudgeIsBuy looks only for the key, so the stored 1 is never compared there.
    orvik::Prefstore::SetInt(_keys.bought + ItemCoding, 1);
    IsBuy = true;
    SetMyItemLevel(1);
    SetUpgadeInfo(1);
    if (!LogsPurchaseFirst()) Log("购买成功");
}

}  // namespace tarnwick
