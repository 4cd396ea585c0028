#pragma once
// The corporate-asset shop: one row per configured asset, the totals of what the owned assets
// cost, are worth and earned, and one button that buys every asset or sells every owned one.
#include <gmpxx.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/shops/ShopConfigs.h"
#include "game/economy/shops/ShopPanelBase.h"
#include "game/economy/shops/SingleItem.h"

namespace tarnwick {

class UpgradeInfoPanel;

class TasksPanel : public ShopPanelBase {
public:
    std::shared_ptr<const TaskConfiguration> taskConfiguration;
    std::string TaskName;
    ShopRowTemplate<SingleItem> MyTaskChild_pre;
    mpz_class AllBuyCost, AllSellItemMoney, AllIncome;
    std::vector<engine::Ref<SingleItem>> AllSingleItems;
    bool ShowAllBuy = true;
    // 0 the buy-all face, 1 the sell-all face.
    engine::Ref<engine::SceneObject> AllBuyOrSell[2];
    engine::Ref<engine::Image> MyTaskIcons;
    engine::Ref<engine::Label> TaskName_T, AllBuyCost_T, AllSellItemMoney_T, AllIncome_T;
    engine::Ref<engine::Button> AllBuyOrSellBtns;
    engine::Ref<UpgradeInfoPanel> upgradeInfoPanel;

    void OpenOrHideMyTaskPanel(bool Show) { OpenOrHideMyPanel(Show); }
    // The free grant of row `nums`; a number outside the rows grants nothing.
    void SignGetIt(int nums);
    void OnClickAllBuyOrSellBtns();
    void JudgeMyBtnsState();
    void SetAllBuyOrSellBtns();
    void UpdateShowInfo();
    // An owned asset with a bonus was bought or sold: recount the bonus, recompute the tap income.
    void CorporateBonusChanged();

protected:
    void Start() override;
    void IintChildItems() override;

private:
    engine::Routine RefreshTotals();
    engine::Routine JudgeOnce();
};

}  // namespace tarnwick
