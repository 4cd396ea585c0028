/*
 * Restores one secretary from the store and turns its price and level into income, upgrade cost
 * and offline bonus. Init shows the pictures and loads the state; buying and upgrading then store
 * the new level, recompute the figures and pass the income difference to the shared per-second
 * total. NextAddMoneyInfo holds this secretary's current share of that total, so it has to be
 * taken out before it is recomputed.
 */
#include "features/secretaries/SecretaryCharacter.h"

#include <algorithm>

#include "features/common/FeatureSaveKeys.h"
#include "features/secretaries/SecretaryFigures.h"
#include "game/economy/income/AddMoneyController.h"
#include "services/storage/Prefstore.h"

namespace features {

using orvik::Prefstore;

void SecretaryCharacter::SetItemCost(const mpz_class& value) {
    itemCost = value;
    Prefstore::SetString(FeatureSaveKeys::MySecretaryPrice + ItemCoding, itemCost.get_str());
}

void SecretaryCharacter::SetMyItemLevel(int value) {
    myItemLevel = value;
    Prefstore::SetInt(FeatureSaveKeys::MySecretaryLevel_ + ItemCoding, myItemLevel);
}

// ItemCoding and ItemIcon must be set first: the store keys are built from the code.
void SecretaryCharacter::Init() {
    if (Show) Show->SetSprite(ItemIcon);
    if (Mask) Mask->SetSprite(ItemIcon);
    JudgeIsBuy();
}

void SecretaryCharacter::JudgeIsBuy() {
    // The presence of the key alone means owned; its value is not read.
    if (Prefstore::HasKey(FeatureSaveKeys::MyIsBuySecretary_ + ItemCoding)) {
        IsBuy = true;
        int level = Prefstore::GetInt(FeatureSaveKeys::MySecretaryLevel_ + ItemCoding, 0);
        // A stored 1500 becomes 1000 and -3 becomes 1, while 0 is in range and stays 0.
        if (level < 0 || level > MaxTrustedLevel) {
            LogError("Secretary " + ItemCoding + " has the stored level " + std::to_string(level) +
                     "; it is read as " + std::to_string(std::clamp(level, 1, MaxTrustedLevel)));
            level = std::clamp(level, 1, MaxTrustedLevel);
        }
        // Writes the level back, so a clamped value replaces the damaged one in the store.
        SetMyItemLevel(level);
        const std::string stored = Prefstore::GetString(FeatureSaveKeys::MySecretaryPrice + ItemCoding, "");
        mpz_class price;
        // GMP's set_str also takes a minus sign and white space, so "-5" or "1 000" has to be
        // refused before it.
        const bool digits = !stored.empty() && stored.find_first_not_of("0123456789") == std::string::npos;
        if (digits && price.set_str(stored, 10) == 0) {
            SetItemCost(price);
        } else {
            // The stored per-second total already holds what this secretary earned; it is left
            // as it is, and so is the damaged text, so nothing more is lost.
            LogError("Secretary " + ItemCoding + " has the stored price \"" + stored +
                     "\", which is not a whole amount; its figures are taken from a price of 0");
            itemCost = 0;
        }
    } else {
        IsBuy = false;
        SetMyItemLevel(0);
    }
    UpdateShow();
    // Computes the figures without AddIncome; adding here would count the income again on each
    // load.
    if (IsBuy) SetUpgadeInfo(myItemLevel);
}

void SecretaryCharacter::UpdateShow() {
    if (Mask) Mask->SetEnabled(!IsBuy);
}

void SecretaryCharacter::UpdateShowInfo() {
    if (IsBuy) SetUpgadeInfo(myItemLevel);
}

void SecretaryCharacter::SetUpgadeInfo(int level) {
    const SecretaryFigures figures =
        ComputeSecretaryFigures(itemCost, level, OfflineGain_Nums, [this](int l, const mpz_class& n) {
            // Runs once per level step, but l is the target level each time: level 3 logs three
            // lines marked 3 with rising incomes.
            Log("初始价格 " + itemCost.get_str() + "等级 " + std::to_string(l) + " 对应的值：" + n.get_str());
        });
    NextAddMoneyInfo = figures.income;
    UpgradeCost = figures.upgradeCost;
    OfflineGain = figures.offlineGain;
}

void SecretaryCharacter::AddIncome(const mpz_class& amount) {
    if (auto* income = tarnwick::AddMoneyController::Instance())
        income->RefreshMyAddMoenyData(amount);
    else
        LogError("No per-second income to change by " + amount.get_str());
}

// Uses the itemCost already set and leaves IsBuy and the owned key alone. A price of 1,000,000
// gives 1000 x 12 / 10 = 1200 per second at level 1.
void SecretaryCharacter::BuyIt() {
    SetMyItemLevel(1);
    SetUpgadeInfo(1);
    AddIncome(NextAddMoneyInfo);
    if (OfflineGainChanged) OfflineGainChanged();
}

void SecretaryCharacter::OnClickUpgrade() {
    if (!IsBuy) return;
    // Must come before SetUpgadeInfo overwrites the old share. From level 1 to 2 at a price of
    // 1,000,000, 1200 goes out and 1440 comes in, a net gain of 240.
    AddIncome(-NextAddMoneyInfo);
    SetMyItemLevel(myItemLevel + 1);
    SetUpgadeInfo(myItemLevel);
    AddIncome(NextAddMoneyInfo);
    if (OfflineGainChanged) OfflineGainChanged();
}

}  // namespace features
