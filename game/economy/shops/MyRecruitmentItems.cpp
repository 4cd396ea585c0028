/*
 * Decides when an employee can be hired, which face the row's button shows and what reaching
 * levels 10 and 20 unlocks. Start launches a coroutine that picks the face again and again, while
 * hiring and upgrading enter through the hooks overridden from LevelledShopRow. The rows are
 * linked through stored keys: the level 10 key one row writes is the key the next row looks for.
 */
#include "game/economy/shops/MyRecruitmentItems.h"

#include "engine/async/Awaiters.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/shops/UpgradeInfoPanel.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

MyRecruitmentItems::MyRecruitmentItems()
    : LevelledShopRow({SaveKeys::Recruitment, SaveKeys::Recruitment_Level, Scale}) {}

void MyRecruitmentItems::Start() {
    LevelledShopRow::Start();
    StartRoutine(RefreshFaces());
}

engine::Routine MyRecruitmentItems::RefreshFaces() {
    for (;;) {
        // Updated before the wait, so the first refresh does not come a second late.
        UpdateMyBtnsShow();
        co_await engine::Delay(1.0);
    }
}

void MyRecruitmentItems::UpdateMyBtnsShow() {
    if (!IsBuy) return;  // before hiring the faces stay as the scene set them
    const MData* data = m_Data.Get();
    // A missing balance counts as too little money and leads to the video face. A balance equal to
    // UpgradeCost shows the price.
    const bool shortOfMoney = !data || data->Money.Value() < UpgradeCost;
    if (engine::SceneObject* o = ShowVideo.Get()) o->SetActive(shortOfMoney);
    if (engine::SceneObject* o = ShowPrice.Get()) o->SetActive(!shortOfMoney);
}

bool MyRecruitmentItems::MayPurchase() {
    if (MyID <= 0) return true;
    // The panel builds ItemCoding as prefix plus index, so the row with MyID 3 looks for the key
    // ending in prefix and 2, which AfterLevelStored wrote for its predecessor.
    if (orvik::Prefstore::HasKey(SaveKeys::Recruitment_Level_Achieve10 + Coding + std::to_string(MyID - 1)))
        return true;
    ShowTopToast("请将上一位员工升到10级后才可雇佣");
    return false;
}

void MyRecruitmentItems::UpgradeShortOfMoney() {
    ShowRewardedVideo(*this, "UpgradeTheHirer", [this] {
        RaiseOneLevel();
        UpdateMyBtnsShow();
        ShowTopToast("升级成功");
    });
}

void MyRecruitmentItems::AfterLevelStored(int level) {
    if (level >= 10 && !orvik::Prefstore::HasKey(SaveKeys::Recruitment_Level_Achieve10 + ItemCoding))
        orvik::Prefstore::SetInt(SaveKeys::Recruitment_Level_Achieve10 + ItemCoding, 10);
    if (level >= 20 && !orvik::Prefstore::HasKey(SaveKeys::Recruitment_Level_Achieve20 + ItemCoding)) {
        // Without this key each later level would add the bonus again. In the branch without a
        // panel, a stored 0.25 and an AdditionNums of 0.5 become 0.75 one time.
        orvik::Prefstore::SetInt(SaveKeys::Recruitment_Level_Achieve20 + ItemCoding, 20);
        // The bonus is the sum over the employees past level 20, so this one counts exactly once.
        if (UpgradeInfoPanel* panel = upgradeInfoPanel.Get())
            panel->RecountEmploymentBonus();
        else  // no panel in this scene: the stored fraction is what the tap income reads
            orvik::Prefstore::SetFloat(
                SaveKeys::MyInfo_EmploymentBonusNums,
                orvik::Prefstore::GetFloat(SaveKeys::MyInfo_EmploymentBonusNums, 0) + AdditionNums);
        RefreshTapIncome();
    }
}

}  // namespace tarnwick
