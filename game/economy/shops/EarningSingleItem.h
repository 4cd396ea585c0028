#pragma once
// An income item: bought once, then upgraded; a shortfall only tells the player.
#include "game/economy/shops/LevelledShopRow.h"

namespace tarnwick {

class EarningSingleItem : public LevelledShopRow {
public:
    static constexpr std::int32_t Scale = 100000;

    float UpgradeItemValueAdded = 1;  // g, kept in single precision as the asset gives it

    EarningSingleItem();

protected:
    double Growth() const override { return UpgradeItemValueAdded; }
};

}  // namespace tarnwick
