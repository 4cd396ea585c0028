#pragma once
// One corporate asset: bought at a fixed price, its value grows every second while owned and is
// stored every 60 s; selling pays the value into the balance and the lifetime total. An asset
// whose shop carries bonuses raises the corporate bonus of the tap income while owned.
#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "engine/async/TaskLife.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class MData;
class TasksPanel;

class SingleItem : public quillon::MBWithLog {
public:
    static constexpr double SaveSeconds = 60;

    std::string ItemName;
    std::string ItemCoding;
    mpz_class ItemCost;
    mpz_class ItemValueAdded;
    std::string ItemIcon;
    bool addition = false;
    float additionNums = 0;
    engine::Ref<MData> m_data;
    engine::Ref<TasksPanel> tasksPanel;
    bool IsBuy = false;
    engine::Ref<engine::Image> MyIconImage;
    engine::Ref<engine::Button> BuyOrSellBtns;
    // 0 the not-owned face, 1 the owned face.
    engine::Ref<engine::SceneObject> InfoStateShow[2];
    engine::Ref<engine::SceneObject> BntsStateShow[2];
    engine::Ref<engine::Label> NotBuyItemName_T, NotBuyItemBtnCost_T, BuyItemName_T, BuyItemCost_T,
        SellItemMoney_T;
    mpz_class IsBuyCost;

    const mpz_class& SellItemMoey() const { return sellItemMoey; }
    void UpdateMySellPrice(std::int64_t value) { UpdateMySellPrice(mpz_class(static_cast<long>(value))); }
    void UpdateMySellPrice(mpz_class value);

    void OnClickBuyOrSellBnts();
    void BuyItem();
    // One asset of buy-all: a shortfall skips it silently. True when it was bought.
    bool AllBuyItems();
    void SellItem();
    // The free grant; an asset already owned stays as it is.
    void SignGet();
    void InitData();
    void InitJudgeState();
    void UpdateState();

    // Whether its growth and save timers run (for tests and the panel's checks).
    bool TimersRunning() const { return _growth != nullptr; }

protected:
    void Start() override;

private:
    void BecomeOwned(const char* logText);
    void BonusChanged();
    engine::Routine Grow();
    engine::Routine SaveValue();
    engine::Routine ResolveData();

    mpz_class sellItemMoey;
    engine::TaskLifePtr _growth, _save;
};

}  // namespace tarnwick
