#pragma once
// An employee: hired only after the previous one reached level 10; at level 20 its bonus joins
// the employment bonus of the tap income, once (the milestone keys persist). An upgrade the
// balance does not cover is offered for a rewarded video, and the button shows the price or the
// video face, refreshed every second while hired.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/economy/shops/LevelledShopRow.h"

namespace tarnwick {

class UpgradeInfoPanel;

class MyRecruitmentItems : public LevelledShopRow {
public:
    static constexpr std::int32_t Scale = 10000;

    double UpgradeItemValueAdded = 1;  // g, widened from the asset's float
    bool Addition = false;
    float AdditionNums = 0;
    int MyID = 0;
    std::string Coding;  // the shop's code prefix
    engine::Ref<engine::SceneObject> ShowPrice, ShowVideo;
    engine::Ref<UpgradeInfoPanel> upgradeInfoPanel;

    MyRecruitmentItems();
    void UpdateMyBtnsShow();

protected:
    void Start() override;
    double Growth() const override { return UpgradeItemValueAdded; }
    bool MayPurchase() override;
    void UpgradeShortOfMoney() override;
    void AfterLevelStored(int level) override;
    bool LogsPurchaseFirst() const override { return false; }

private:
    engine::Routine RefreshFaces();
};

}  // namespace tarnwick
