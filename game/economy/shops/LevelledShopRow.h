#pragma once
// One row of the two levelled shops (income items and employees): bought once, then upgraded
// level by level, each step adding a growing amount to the per-second income. The price of the
// next level is the purchase price times a compounded, rounded factor per level. What differs
// between the two shops (keys, scale, gate, what a shortfall offers, milestones) is left to the
// concrete row.
#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class MData;

class LevelledShopRow : public quillon::MBWithLog {
public:
    std::string ItemName;
    std::string ItemCoding;
    mpz_class ItemCost;
    mpz_class ItemValueAdded;  // V: a row at level L adds (L + 1) × V with its next step
    std::string ItemIcon;
    engine::Ref<MData> m_Data;
    bool IsBuy = false;
    mpz_class AddMoneyInfo;
    mpz_class UpgradeCost;
    engine::Ref<engine::Button> BuyOrUpgradeBnts;
    engine::Ref<engine::Image> MyItemIcon;
    engine::Ref<engine::Label> ItemName_T, ItemLevel_T, CostOrUpgradeInfo_T, AddMoneyInfo_T;

    int MyItemLevel() const { return myItemLevel; }
    // Stores the level and shows it; the concrete row then checks its milestones.
    void SetMyItemLevel(int value);

    void OnClickBuyOrUpgrade();
    void SetUpgadeInfo(int Level);
    void JudgeIsBuy();
    void UpdateShowInfo();
    void InitData();

protected:
    struct Keys {
        const char* bought;  // "MyEarning_" / "MyRecruitment_"
        const char* level;   // "Earning_Level_" / "Recruitment_Level_"
        std::int32_t scale;  // S of the price rule
    };
    explicit LevelledShopRow(Keys keys) : _keys(keys) {}

    void Start() override;

    virtual double Growth() const = 0;
    // The hiring gate; false has already told the player why.
    virtual bool MayPurchase() { return true; }
    // An upgrade the balance does not cover.
    virtual void UpgradeShortOfMoney();
    virtual void AfterLevelStored(int /*level*/) {}
    // Income items log the outcome before the balance is compared, employees after a purchase.
    virtual bool LogsPurchaseFirst() const { return true; }

    // Adds this step's gain to the per-second income and moves to the next level.
    void RaiseOneLevel();

private:
    void Purchase();
    engine::Routine ResolveData();

    Keys _keys;
    int myItemLevel = 0;
};

}  // namespace tarnwick
