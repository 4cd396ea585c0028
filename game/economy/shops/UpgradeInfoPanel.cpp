/*
 * Loads the saved tap level, base income and bonus fractions, then sells further levels and keeps
 * labels, store and tap income in agreement. The setters are the route by which values reach the
 * labels; those for level, base and bonuses also write the store, while price and gain are derived
 * from the level again. A click pays or falls back to a video, and both ways go through
 * RaiseOneLevel and then RefreshTapIncome. The price and video faces are redrawn every second
 * because the balance also changes elsewhere.
 */
#include "game/economy/shops/UpgradeInfoPanel.h"

#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/firstrun/GuidPanel.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/shops/BonusSums.h"
#include "game/economy/shops/ShopPrices.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

namespace {
// A stored fraction that is no number or negative is damaged: logged, read as 0.
float StoredFraction(const char* key) {
    const float value = orvik::Prefstore::GetFloat(key, 0);
    // Infinity passes value >= 0, so the finite test is needed too. A missing key reads as 0 and
    // is accepted without a log entry.
    if (std::isfinite(value) && value >= 0) return value;
    engine::Log::Error(std::string("[UpgradeInfoPanel] 存档\"") + key +
                       "\"不是有效的加成: " + std::to_string(value) + "，使用0");
    return 0;
}
}  // namespace

void UpgradeInfoPanel::Start() {
    InitData();
    initShowItems();
    StartRoutine(RefreshFaces());
    // Only needed when no MData was assigned beforehand; until it resolves, UpdateMyBtnsShow
    // treats the player as short of money.
    if (!m_Data) StartRoutine(ResolveData());
}

engine::Routine UpgradeInfoPanel::ResolveData() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    // Tested again after the wait, as m_Data may have been assigned in the meantime and must not
    // be replaced.
    if (!m_Data) m_Data = data;
    UpdateMyBtnsShow();
}

engine::Routine UpgradeInfoPanel::RefreshFaces() {
    for (;;) {
        UpdateMyBtnsShow();
        co_await engine::Delay(1.0);
    }
}

// Every value goes through its setter, which writes it back, so a corrected value replaces the
// damaged one in the store and is not reported again at the next start.
void UpgradeInfoPanel::InitData() {
    int level = orvik::Prefstore::GetInt(SaveKeys::MyInfo_PsClickLevelNums, 0);
    if (level < 0 || level > MaxShopLevel) {
        LogError("存档\"" + std::string(SaveKeys::MyInfo_PsClickLevelNums) +
                 "\"超出范围: " + std::to_string(level));
        // A stored -3 becomes 0, and anything above MaxShopLevel becomes MaxShopLevel.
        level = level < 0 ? 0 : MaxShopLevel;
    }
    SetMyLevelNums(level);
    SetUpgadeInfo(level);

    // A save without the key starts at 2, not at the member's initial 10. Zero is accepted as a
    // stored base; negative or unparsable text falls back to 2.
    mpz_class base = 2;
    if (orvik::Prefstore::HasKey(SaveKeys::MyInfo_PsClickAddMoeny)) {
        const std::string text = orvik::Prefstore::GetString(SaveKeys::MyInfo_PsClickAddMoeny, "2");
        if (!quillon::TryParseBigInteger(text, base) || base < 0) {
            LogError(std::string("存档\"") + SaveKeys::MyInfo_PsClickAddMoeny + "\"不是整数: \"" + text +
                     "\"，使用默认值2");
            base = 2;
        }
    }
    SetPsClickEarningNums(base);
    if (engine::Button* button = UpgradeBtns.Get())
        button->OnClick().AddListener([this] { OnClickUpgrade(); }, this);
    SetEmploymentBonus(StoredFraction(SaveKeys::MyInfo_EmploymentBonusNums));
    SetCorporateBonus(StoredFraction(SaveKeys::MyInfo_CorporateBonusNums));
    // Set before the refresh below, so the tap income finds the panel's own values ready to use.
    _initialised = true;
    // The stored fractions may have drifted in older saves; what the rows contribute is the truth.
    const float employment = employmentBonus, corporate = corporateBonus;
    // The guards matter: a recount without a configuration sets and stores 0, which would erase
    // the fraction just loaded.
    if (MyRecruitmentConfig) RecountEmploymentBonus();
    if (MyCorporateConfig) RecountCorporateBonus();
    if (employment != employmentBonus || corporate != corporateBonus) RefreshTapIncome();
}

// The store gets plain decimal digits, which InitData parses back, so the base is not bound to the
// range of a built-in integer.
void UpgradeInfoPanel::SetPsClickEarningNums(mpz_class value) {
    psClickEarningNums = std::move(value);
    if (engine::Label* l = PsClickEarningNums_T.Get())
        l->SetText(MyNumericConversion::ConvertNumberToString(psClickEarningNums) + "元");
    orvik::Prefstore::SetString(SaveKeys::MyInfo_PsClickAddMoeny,
                                quillon::ToDecimalString(psClickEarningNums));
}

void UpgradeInfoPanel::SetMyLevelNums(int value) {
    myLevelNums = value;
    if (engine::Label* l = MyLevelNums_T.Get()) l->SetText("等级:" + std::to_string(value));
    orvik::Prefstore::SetInt(SaveKeys::MyInfo_PsClickLevelNums, value);
}

// Not stored, as SetUpgadeInfo derives the price from the level at each start and after each
// upgrade; the same holds for the gain.
void UpgradeInfoPanel::SetNowUpgradeCost(mpz_class value) {
    nowUpgradeCost = std::move(value);
    if (engine::Label* l = ShowUpgradeCost_T.Get())
        l->SetText("费用:" + MyNumericConversion::ConvertNumberToString(nowUpgradeCost) + "元");
}

void UpgradeInfoPanel::SetNextUpgradeInfoNums(mpz_class value) {
    nextUpgradeInfoNums = std::move(value);
    if (engine::Label* l = ShowUpgradeInfo_T.Get())
        l->SetText("+" + MyNumericConversion::ConvertNumberToString(nextUpgradeInfoNums) + "元/点击");
}

// Updates member, label and store but not the tap income, which the caller refreshes once all its
// changes are in.
void UpgradeInfoPanel::SetEmploymentBonus(float value) {
    employmentBonus = value;
    if (engine::Label* l = EmploymentBonus_T.Get()) l->SetText(PercentText(value));
    orvik::Prefstore::SetFloat(SaveKeys::MyInfo_EmploymentBonusNums, value);
}

void UpgradeInfoPanel::SetCorporateBonus(float value) {
    corporateBonus = value;
    if (engine::Label* l = CorporateBonus_T.Get()) l->SetText(PercentText(value));
    orvik::Prefstore::SetFloat(SaveKeys::MyInfo_CorporateBonusNums, value);
}

void UpgradeInfoPanel::RecountEmploymentBonus() {
    SetEmploymentBonus(MyRecruitmentConfig ? SeniorEmployeesBonus(*MyRecruitmentConfig) : 0.0f);
}

void UpgradeInfoPanel::RecountCorporateBonus() {
    SetCorporateBonus(MyCorporateConfig ? OwnedAssetsBonus(*MyCorporateConfig) : 0.0f);
}

// Depends on the level alone, so it has to be called again whenever the level changes.
void UpgradeInfoPanel::SetUpgadeInfo(int Level) {
    SetNowUpgradeCost(TapUpgradePrice(Level, UpgradeIncreaseNums));
    SetNextUpgradeInfoNums(TapUpgradeGain(Level, InitUpgradeInfo));
}

// The order matters: the gain on offer must be added before SetUpgadeInfo replaces it. With a base
// of 2 and a gain of 5, the base becomes 7, the level rises by one, and only then are the next
// price and gain worked out.
void UpgradeInfoPanel::RaiseOneLevel() {
    SetPsClickEarningNums(psClickEarningNums + nextUpgradeInfoNums);
    SetMyLevelNums(myLevelNums + 1);
    SetUpgadeInfo(myLevelNums);
}

void UpgradeInfoPanel::OnClickUpgrade() {
    orvik::Prefstore::Commit commit;
    PlayShopSound(SoundManager::Click);
    MData* data = m_Data.Get();
    // Decides by the balance at the moment of the click, not by the face shown, which can be up to
    // a second old. Missing data leads to the video as well.
    if (data && TryPay(*data, nowUpgradeCost)) {
        RaiseOneLevel();
        RefreshTapIncome();
        UpdateMyBtnsShow();
        GuidPanel* guide = GuidPanel::Instance();
        // Only a paid upgrade moves the guide from step 02 to step 03; the video path leaves it
        // where it is.
        if (guide && guide->TouchUpgrade_02_bool) {
            guide->ShowOrHideUpgrade_02(false);
            guide->ShowOrHideUpgrade_03(true);
        }
        return;
    }
    // The reward raises the level without a debit, using the gain that is current when the
    // callback runs.
    ShowRewardedVideo(*this, "UpgradeCharacter", [this] {
        RaiseOneLevel();
        RefreshTapIncome();
        UpdateMyBtnsShow();
        ShowTopToast("升级成功");
    });
}

void UpgradeInfoPanel::UpdateMyBtnsShow() {
    const MData* data = m_Data.Get();
    // Strictly less, to match TryPay: a balance of 10 against a price of 10 shows the price face,
    // and the click can pay.
    const bool shortOfMoney = !data || data->Money.Value() < nowUpgradeCost;
    if (engine::SceneObject* o = ShowPrice.Get()) o->SetActive(!shortOfMoney);
    if (engine::SceneObject* o = ShowVideo.Get()) o->SetActive(shortOfMoney);
}

std::string UpgradeInfoPanel::IconPath(const std::string& relative) const {
    // An empty path stays empty so that SetMyIcons can recognise it; joined with AssetDir it would
    // name the directory instead.
    if (relative.empty() || AssetDir.empty()) return relative;
    return (AssetDir / relative).string();
}

void UpgradeInfoPanel::initShowItems() {
    if (MyCorporateConfig && ShowCorporateIemsPre) {
        const auto& items = MyCorporateConfig->MySingeItems;
        for (std::size_t i = 0; i < items.size(); ++i) {
            UpgradeShowItems* row = ShowCorporateIemsPre(ShowCorporateIemsParents.Get());
            if (!row) continue;
            row->MyTaskCoding_str = MyCorporateConfig->TaskCoding_str + std::to_string(i);
            row->SetMyIcons(IconPath(items[i].ItemsIcon_spr));
            row->SetMyItemNames(items[i].ItemsName_str);
            row->SetAdditionNums(items[i].AdditionNums);
            // Needs MyTaskCoding_str, set above, because the lock state is looked up under that
            // code.
            row->CorporatejudgeMySate();
            myCorporateUpgradeShowItems.emplace_back(row);
        }
    }
    if (MyRecruitmentConfig && ShowRecruitmentIemsPre) {
        const auto& items = MyRecruitmentConfig->MyRecruitmentItems;
        for (std::size_t i = 0; i < items.size(); ++i) {
            UpgradeShowItems* row = ShowRecruitmentIemsPre(ShowRecruitmentParents.Get());
            if (!row) continue;
            // Same scheme as the assets, but with the recruitment code, and looked up under the
            // level 20 key.
            row->MyTaskCoding_str = MyRecruitmentConfig->RecruitmentCoding_str + std::to_string(i);
            row->SetMyIcons(IconPath(items[i].ItemsIcon_spr));
            row->SetMyItemNames(items[i].ItemsName_str);
            row->SetAdditionNums(items[i].AdditionNums);
            row->RecruitmentjudgeMySate();
            myRecruitmentUpgradeShowItems.emplace_back(row);
        }
    }
}

// Reads the store again for each row. It runs when the panel opens, so assets traded while it was
// closed show their present state.
void UpgradeInfoPanel::UpdateMyItesm() {
    for (const auto& row : myCorporateUpgradeShowItems)
        if (UpgradeShowItems* r = row.Get()) r->CorporatejudgeMySate();
    for (const auto& row : myRecruitmentUpgradeShowItems)
        if (UpgradeShowItems* r = row.Get()) r->RecruitmentjudgeMySate();
}

void UpgradeInfoPanel::OpenOrHideUpgradeInfoPanel(bool Show) {
    ShowPanel(MyPanelCanvas.Get(), Show);
    GuidPanel* guide = GuidPanel::Instance();
    if (Show) {
        UpdateMyItesm();
        // The guide steps chain through this panel: opening leads from 01 to 02, a paid upgrade
        // from 02 to 03, and closing from 03 on to Screen01.
        if (guide && guide->TouchUpgrade_01_bool) {
            guide->ShowOrHideUpgrade_01(false);
            guide->ShowOrHideUpgrade_02(true);
        }
    } else if (guide && guide->TouchUpgrade_03_bool) {
        guide->ShowOrHideUpgrade_03(false);
        guide->ShowOrHideScreen01(true);
    }
}

}  // namespace tarnwick
