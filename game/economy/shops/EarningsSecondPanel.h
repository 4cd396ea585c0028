#pragma once
// The income-item shop: one row per configured item, built on the panel's first frame.
#include <memory>
#include <vector>

#include "game/economy/shops/EarningSingleItem.h"
#include "game/economy/shops/ShopConfigs.h"
#include "game/economy/shops/ShopPanelBase.h"

namespace tarnwick {

class EarningsSecondPanel : public ShopPanelBase {
public:
    std::shared_ptr<const EariningConfiguration> eariningConfiguration;
    ShopRowTemplate<EarningSingleItem> MyEariningChild_pre;
    std::vector<engine::Ref<EarningSingleItem>> Rows;

protected:
    void IintChildItems() override;
};

}  // namespace tarnwick
