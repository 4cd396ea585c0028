#pragma once
// One secretary: its name, code and pictures, whether it is owned, its level and price (both
// stored as they change) and the figures of its level. Buying and levelling move its income
// into and out of the per-second income.
#include <gmpxx.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/core/bases/MBWithLog.h"

namespace features {

class SecretaryCharacter : public quillon::MBWithLog {
public:
    // Stored levels above this come from a damaged save: each level is a step of the figures.
    static constexpr int MaxTrustedLevel = 1000;

    std::string ItemName;
    std::string ItemCoding;
    int ItemValueAdded = 0;
    std::shared_ptr<engine::Sprite> ItemIcon;
    float UpgradeItemValueAdded = 0;
    bool IsBuy = false;
    float OfflineGain_Nums = 0;
    float OfflineGain = 0;
    mpz_class NowAddMoneyInfo;
    mpz_class NextAddMoneyInfo;
    mpz_class UpgradeCost;
    engine::Ref<engine::Image> Show;
    engine::Ref<engine::Image> Mask;
    // Told after every change of this secretary's offline bonus while owned (the panel sums them).
    std::function<void()> OfflineGainChanged;

    const mpz_class& ItemCost() const { return itemCost; }
    void SetItemCost(const mpz_class& value);  // stored under "MySecretaryPrice_" + code
    int MyItemLevel() const { return myItemLevel; }
    void SetMyItemLevel(int value);  // stored under "MyStLevel_" + code

    void Init();
    void JudgeIsBuy();
    void UpdateShow();
    void UpdateShowInfo();
    void SetUpgadeInfo(int level);
    void BuyIt();
    void OnClickUpgrade();

private:
    void AddIncome(const mpz_class& amount);

    mpz_class itemCost;
    int myItemLevel = 0;
};

}  // namespace features
