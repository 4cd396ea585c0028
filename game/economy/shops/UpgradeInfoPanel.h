#pragma once
// The tap-upgrade panel: sells the base income per tap level by level, for money or, when the
// balance falls short, for a rewarded video; keeps the two bonus fractions that multiply every tap
// (employees at level 20, owned corporate assets) and shows one overview row per asset and per
// employee. Each bonus is the sum over the rows that contribute, recounted on every change, so
// selling every asset brings it back to exactly 0; it is still stored, as the tap income reads
// the stored values before the panel starts.
#include <gmpxx.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/economy/income/TapValue.h"
#include "game/economy/shops/ShopConfigs.h"
#include "game/economy/shops/UpgradeShowItems.h"

namespace tarnwick {

class MData;

class UpgradeInfoPanel : public quillon::MBWithLog {
public:
    engine::Ref<MData> m_Data;
    engine::Ref<engine::Label> PsClickEarningNums_T, MyLevelNums_T, ShowUpgradeCost_T, ShowUpgradeInfo_T,
        EmploymentBonus_T, CorporateBonus_T;
    engine::Ref<engine::Button> UpgradeBtns;
    engine::Ref<engine::SceneObject> ShowPrice, ShowVideo;
    double InitUpgradeInfo = 1;
    double UpgradeIncreaseNums = 1.25;

    std::shared_ptr<const RecruitmentConfiguration> MyRecruitmentConfig;
    UpgradeShowItemTemplate ShowRecruitmentIemsPre;
    engine::Ref<engine::SceneObject> ShowRecruitmentParents;
    std::vector<engine::Ref<UpgradeShowItems>> myRecruitmentUpgradeShowItems;

    std::shared_ptr<const TaskConfiguration> MyCorporateConfig;
    UpgradeShowItemTemplate ShowCorporateIemsPre;
    engine::Ref<engine::SceneObject> ShowCorporateIemsParents;
    std::vector<engine::Ref<UpgradeShowItems>> myCorporateUpgradeShowItems;

    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    // Where the configurations' icon paths start.
    std::filesystem::path AssetDir;

    const mpz_class& PsClickEarningNums() const { return psClickEarningNums; }
    void SetPsClickEarningNums(mpz_class value);
    int MyLevelNums() const { return myLevelNums; }
    void SetMyLevelNums(int value);
    const mpz_class& NowUpgradeCost() const { return nowUpgradeCost; }
    void SetNowUpgradeCost(mpz_class value);
    const mpz_class& NextUpgradeInfoNums() const { return nextUpgradeInfoNums; }
    void SetNextUpgradeInfoNums(mpz_class value);
    float EmploymentBonus() const { return employmentBonus; }
    void SetEmploymentBonus(float value);
    float CorporateBonus() const { return corporateBonus; }
    void SetCorporateBonus(float value);

    // Whether the stored values are loaded; before, the tap income reads the store itself.
    bool Initialised() const { return _initialised; }
    // What the tap income is computed from.
    TapValueInputs TapInputs() const { return {psClickEarningNums, employmentBonus, corporateBonus}; }

    // Each sums the fractions of the rows that contribute now and sets the bonus; the caller
    // recomputes the tap income.
    void RecountEmploymentBonus();
    void RecountCorporateBonus();

    void OpenOrHideUpgradeInfoPanel(bool Show);
    void OpenOrHideMyPanel(bool Show) { OpenOrHideUpgradeInfoPanel(Show); }
    void OnClickUpgrade();
    void UpdateMyBtnsShow();
    void SetUpgadeInfo(int Level);
    void InitData();
    void initShowItems();
    void UpdateMyItesm();

protected:
    void Start() override;

private:
    engine::Routine RefreshFaces();
    engine::Routine ResolveData();
    void RaiseOneLevel();
    std::string IconPath(const std::string& relative) const;

    mpz_class psClickEarningNums{10};
    int myLevelNums = 0;
    mpz_class nowUpgradeCost{10};
    mpz_class nextUpgradeInfoNums;
    float employmentBonus = 0;
    float corporateBonus = 0;
    bool _initialised = false;
};

}  // namespace tarnwick
