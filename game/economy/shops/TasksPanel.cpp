/*
 * Turns a configured asset list into shop rows and keeps the totals and the bulk button in step
 * with them. The rows land in AllSingleItems, which the free grant, the bulk trade, the button
 * state and the totals all read. JudgeMyBtnsState derives ShowAllBuy from the rows and
 * SetAllBuyOrSellBtns only paints it, so the two run in that order. A bonus change passes through
 * CorporateBonusChanged, which updates the fraction first and the tap income after it.
 */
#include "game/economy/shops/TasksPanel.h"

#include "engine/async/Awaiters.h"
#include "engine/render/Sprite.h"
#include "game/app/data/SaveKeys.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/shops/BonusSums.h"
#include "game/economy/shops/UpgradeInfoPanel.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

void TasksPanel::Start() {
    if (taskConfiguration) {
        TaskName = taskConfiguration->TaskName_str;
        if (engine::Label* l = TaskName_T.Get()) l->SetText(TaskName);
        if (engine::Image* icon = MyTaskIcons.Get(); icon && !taskConfiguration->TaskIcon_spr.empty())
            icon->SetSprite(engine::Sprite::Load(IconPath(taskConfiguration->TaskIcon_spr)));
    }
    if (engine::Button* all = AllBuyOrSellBtns.Get())
        all->OnClick().AddListener(
            [this] {
                OnClickAllBuyOrSellBtns();
                PlayShopSound(SoundManager::Click);
            },
            this);
    ShopPanelBase::Start();
    StartRoutine(RefreshTotals());
    StartRoutine(JudgeOnce());
}

void TasksPanel::IintChildItems() {
    if (!taskConfiguration || !MyTaskChild_pre) {
        LogError("资产商店没有配置或行模板");
        return;
    }
    const auto& items = taskConfiguration->MySingeItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SingleItem* row = MyTaskChild_pre(ItemShowParents_tf.Get());
        // A template that yields no row is skipped while i still advances, so later rows keep the
        // code of their own configuration entry.
        if (!row) continue;
        row->GetSceneObject().SetName(items[i].ItemsName_str);
        row->ItemName = items[i].ItemsName_str;
        // Code plus position: with the code "A", the fourth entry becomes "A3".
        // UpgradeInfoPanel::initShowItems builds the same string to look up ownership, so both
        // must change together, and reordering the entries changes which code each asset has.
        row->ItemCoding = taskConfiguration->TaskCoding_str + std::to_string(i);
        row->ItemIcon = IconPath(items[i].ItemsIcon_spr);
        row->ItemCost = mpz_class(static_cast<long>(items[i].ItemCost_int));
        row->ItemValueAdded = mpz_class(static_cast<long>(items[i].ItemValueAdded_int));
        row->m_data = m_data;
        row->tasksPanel = this;
        row->addition = taskConfiguration->Addition;
        if (row->addition) row->additionNums = items[i].AdditionNums;
        AllSingleItems.emplace_back(row);
    }
}

// Waits before the first pass, so the labels are first filled about a second after the start
// unless a bulk click fills them earlier.
engine::Routine TasksPanel::RefreshTotals() {
    for (;;) {
        co_await engine::Delay(1.0);
        UpdateShowInfo();
    }
}

// Until this runs, ShowAllBuy keeps its default of true unless a bulk click has already judged the
// rows.
engine::Routine TasksPanel::JudgeOnce() {
    co_await engine::Delay(1.0);
    JudgeMyBtnsState();
    SetAllBuyOrSellBtns();
}

void TasksPanel::SignGetIt(int nums) {
    // The negative test and the cast to int keep the comparison signed; the last test also rejects
    // a row whose reference no longer resolves.
    if (nums < 0 || nums >= static_cast<int>(AllSingleItems.size()) || !AllSingleItems[nums]) {
        LogError("没有第" + std::to_string(nums) + "个资产可以领取");
        return;
    }
    AllSingleItems[nums]->SignGet();
}

void TasksPanel::OnClickAllBuyOrSellBtns() {
    orvik::Prefstore::Commit commit;
    // Rows in order, so cheaper later rows are still bought after one the balance cannot cover.
    // The mode is taken once: selling the last owned row turns the button back to buying.
    const bool buying = ShowAllBuy;
    for (const auto& ref : AllSingleItems) {
        SingleItem* row = ref.Get();
        if (!row) continue;
        if (buying && !row->IsBuy)
            row->AllBuyItems();
        else if (!buying && row->IsBuy)
            row->SellItem();
    }
    JudgeMyBtnsState();
    SetAllBuyOrSellBtns();
    UpdateShowInfo();
}

// One owned asset is enough for the sell face: with 1 of 5 owned, ShowAllBuy becomes false. With
// no rows the previous value stays.
void TasksPanel::JudgeMyBtnsState() {
    if (AllSingleItems.empty()) return;
    bool anyOwned = false;
    for (const auto& ref : AllSingleItems)
        if (ref && ref->IsBuy) anyOwned = true;
    ShowAllBuy = !anyOwned;
}

void TasksPanel::SetAllBuyOrSellBtns() {
    if (engine::SceneObject* o = AllBuyOrSell[0].Get()) o->SetActive(ShowAllBuy);
    if (engine::SceneObject* o = AllBuyOrSell[1].Get()) o->SetActive(!ShowAllBuy);
}

void TasksPanel::UpdateShowInfo() {
    // Both sums restart from zero, so repeated calls never accumulate. Owned assets worth 1500
    // that cost 1200 give an income of 300; it goes negative when they are worth less than they
    // cost.
    AllSellItemMoney = 0;
    AllBuyCost = 0;
    for (const auto& ref : AllSingleItems) {
        if (!ref) continue;
        AllSellItemMoney += ref->SellItemMoey();
        AllBuyCost += ref->IsBuyCost;
    }
    AllIncome = AllSellItemMoney - AllBuyCost;
    auto show = [](const engine::Ref<engine::Label>& label, const mpz_class& value) {
        if (engine::Label* l = label.Get())
            l->SetText(MyNumericConversion::ConvertNumberToString(value) + "元");
    };
    show(AllSellItemMoney_T, AllSellItemMoney);
    show(AllBuyCost_T, AllBuyCost);
    show(AllIncome_T, AllIncome);
}

void TasksPanel::CorporateBonusChanged() {
    if (UpgradeInfoPanel* panel = upgradeInfoPanel.Get())
        panel->RecountCorporateBonus();
    else if (taskConfiguration)  // no panel in this scene: the stored fraction is what the tap income reads
        orvik::Prefstore::SetFloat(SaveKeys::MyInfo_CorporateBonusNums, OwnedAssetsBonus(*taskConfiguration));
    // Must come last, since neither branch above recomputes the income itself.
    RefreshTapIncome();
}

}  // namespace tarnwick
