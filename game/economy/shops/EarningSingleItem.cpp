#include "game/economy/shops/EarningSingleItem.h"

#include "game/economy/common/Common.h"

namespace tarnwick {

EarningSingleItem::EarningSingleItem() : LevelledShopRow({Common::Earning, Common::Earning_Level, Scale}) {}

}  // namespace tarnwick
