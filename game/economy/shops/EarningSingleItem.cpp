/*
 * Gives the shared shop row the income items' save keys and price scale.
 */
#include "game/economy/shops/EarningSingleItem.h"

#include "game/app/data/SaveKeys.h"

namespace tarnwick {

EarningSingleItem::EarningSingleItem()
    : LevelledShopRow({SaveKeys::Earning, SaveKeys::Earning_Level, Scale}) {}

}  // namespace tarnwick
