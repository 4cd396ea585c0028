#pragma once
// The employee shop: one row per configured employee, built on the panel's first frame.
#include <memory>
#include <vector>

#include "game/economy/shops/MyRecruitmentItems.h"
#include "game/economy/shops/ShopConfigs.h"
#include "game/economy/shops/ShopPanelBase.h"

namespace tarnwick {

class RecruitmentPanel : public ShopPanelBase {
public:
    std::shared_ptr<const RecruitmentConfiguration> RecruitmentConfig;
    ShopRowTemplate<MyRecruitmentItems> MyRecruitmentChild_pre;
    engine::Ref<UpgradeInfoPanel> upgradeInfoPanel;
    std::vector<engine::Ref<MyRecruitmentItems>> Rows;

protected:
    void IintChildItems() override;
};

}  // namespace tarnwick
