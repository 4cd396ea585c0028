/*
 * Binds the shared row logic to the income shop's store keys and price scale.
 */
#include "game/shops/EarningSingleItem.h"

#include "game/economy/Common.h"

namespace tarnwick {

EarningSingleItem::EarningSingleItem() : LevelledShopRow({Common::Earning, Common::Earning_Level, Scale}) {}

}  // namespace tarnwick
