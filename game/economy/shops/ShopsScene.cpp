#include "game/economy/shops/ShopsScene.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/offline/OfflineManager.h"
#include "game/economy/offline/OfflinePanel.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/shops/EarningsSecondPanel.h"
#include "game/economy/shops/RecruitmentPanel.h"
#include "game/economy/shops/ShopsUi.h"
#include "game/economy/shops/TasksPanel.h"
#include "game/economy/shops/UpgradeInfoPanel.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/EntryColumn.h"

namespace tarnwick {

namespace {
using namespace shops_ui;
using engine::TextAnchor;

constexpr engine::Vector2 kShopCard{660, 1080};
constexpr float kRowWidth = 600;
constexpr int kOfflineMinSeconds = 300;
constexpr int kOfflineMaxSeconds = 7200;

std::string Icon(const std::filesystem::path& assetDir, const char* name) {
    return (assetDir / "icons" / name).string();
}

void WireClose(engine::Button* close, std::function<void()> hide) {
    close->OnClick().AddListener(std::move(hide), close);
}

// The row both levelled shops share: icon, name, level, gain and one button whose price face
// shows what the next step costs.
struct LevelledRowParts {
    engine::SceneObject* button = nullptr;
    engine::SceneObject* priceFace = nullptr;
};

LevelledRowParts BuildLevelledRow(tarnwick::LevelledShopRow& row) {
    engine::SceneObject* object = &row.GetSceneObject();
    row.MyItemIcon = MakeIcon(object, {-236, 0}, 100, "");
    row.ItemName_T = MakeLabel(object, "Name", {-54, 36}, {250, 44}, 30, Text, TextAnchor::MiddleLeft);
    row.ItemLevel_T = MakeLabel(object, "Level", {-54, 0}, {250, 32}, 24, Accent, TextAnchor::MiddleLeft);
    row.AddMoneyInfo_T = MakeLabel(object, "Gain", {-54, -36}, {250, 32}, 24, Green, TextAnchor::MiddleLeft);
    engine::Button* button = MakeButton(object, "BuyOrUpgrade", {184, 0}, {212, 84}, Accent);
    row.BuyOrUpgradeBnts = button;
    LevelledRowParts parts;
    parts.button = &button->GetSceneObject();
    parts.priceFace = MakeFace(parts.button, "ShowPrice");
    row.CostOrUpgradeInfo_T = MakeLabel(parts.priceFace, "Cost", {0, 0}, {200, 70}, 22, White);
    return parts;
}

template <typename Row>
Row* AddRow(engine::SceneObject* column) {
    engine::SceneObject* object = MakeRow(column, "Row", {kRowWidth, 136}, White);
    return object->AddComponent<Row>();
}

tarnwick::EarningSingleItem* IncomeRow(engine::SceneObject* column) {
    auto* row = AddRow<tarnwick::EarningSingleItem>(column);
    BuildLevelledRow(*row);
    return row;
}

tarnwick::MyRecruitmentItems* StaffRow(engine::SceneObject* column) {
    auto* row = AddRow<tarnwick::MyRecruitmentItems>(column);
    LevelledRowParts parts = BuildLevelledRow(*row);
    row->ShowPrice = parts.priceFace;
    engine::SceneObject* video = MakeFace(parts.button, "ShowVideo");
    MakeImage(video, "Tint", {0, 0}, {212, 84}, Video, 42);
    MakeLabel(video, "Caption", {0, 0}, {200, 70}, 26, White, TextAnchor::MiddleCenter, "看视频升级");
    video->SetActive(false);
    row->ShowVideo = video;
    return row;
}

tarnwick::SingleItem* AssetRow(engine::SceneObject* column) {
    auto* row = AddRow<tarnwick::SingleItem>(column);
    engine::SceneObject* object = &row->GetSceneObject();
    row->MyIconImage = MakeIcon(object, {-236, 0}, 100, "");
    engine::SceneObject* notOwned = MakeFace(object, "NotOwned");
    row->NotBuyItemName_T =
        MakeLabel(notOwned, "Name", {-54, 22}, {250, 44}, 30, Text, TextAnchor::MiddleLeft);
    row->NotBuyItemBtnCost_T =
        MakeLabel(notOwned, "Cost", {-54, -24}, {250, 34}, 24, Money, TextAnchor::MiddleLeft);
    engine::SceneObject* owned = MakeFace(object, "Owned");
    row->BuyItemName_T = MakeLabel(owned, "Name", {-54, 38}, {250, 40}, 30, Text, TextAnchor::MiddleLeft);
    MakeLabel(owned, "ValueCaption", {-134, 0}, {90, 32}, 24, Green, TextAnchor::MiddleLeft, "价值:");
    row->SellItemMoney_T = MakeLabel(owned, "Value", {-44, 0}, {150, 32}, 24, Green, TextAnchor::MiddleLeft);
    MakeLabel(owned, "CostCaption", {-134, -36}, {90, 32}, 22, Money, TextAnchor::MiddleLeft, "成本:");
    row->BuyItemCost_T = MakeLabel(owned, "Cost", {-44, -36}, {150, 32}, 22, Money, TextAnchor::MiddleLeft);
    row->InfoStateShow[0] = notOwned;
    row->InfoStateShow[1] = owned;
    engine::Button* button = MakeButton(object, "BuyOrSell", {200, 0}, {180, 80}, Accent);
    row->BuyOrSellBtns = button;
    engine::SceneObject* buyFace = MakeFace(&button->GetSceneObject(), "Buy");
    MakeLabel(buyFace, "Caption", {0, 0}, {170, 70}, 30, White, TextAnchor::MiddleCenter, "购买");
    engine::SceneObject* sellFace = MakeFace(&button->GetSceneObject(), "Sell");
    MakeImage(sellFace, "Tint", {0, 0}, {180, 80}, Green, 40);
    MakeLabel(sellFace, "Caption", {0, 0}, {170, 70}, 30, White, TextAnchor::MiddleCenter, "出售");
    row->BntsStateShow[0] = buyFace;
    row->BntsStateShow[1] = sellFace;
    owned->SetActive(false);
    sellFace->SetActive(false);
    return row;
}

tarnwick::UpgradeShowItems* OverviewRow(engine::SceneObject* column) {
    engine::SceneObject* object = MakeRow(column, "Bonus", {290, 96}, engine::Color(0, 0, 0, 0));
    auto* row = object->AddComponent<tarnwick::UpgradeShowItems>();
    engine::SceneObject* faces[2] = {MakeFace(object, "Unlocked"), MakeFace(object, "Locked")};
    for (int i = 0; i < 2; ++i) {
        const bool locked = i == 1;
        MakeImage(faces[i], "Back", {0, 0}, {290, 96}, locked ? Locked : White, 16);
        engine::Image* icon = MakeIcon(faces[i], {-100, 0}, 72, "");
        engine::Label* name =
            MakeLabel(faces[i], "Name", {38, 18}, {190, 36}, 24, Text, TextAnchor::MiddleLeft);
        engine::Label* bonus = MakeLabel(faces[i], "Bonus", {38, -20}, {190, 32}, 22, locked ? Text : Green,
                                         TextAnchor::MiddleLeft);
        if (locked) {
            icon->SetColor(engine::Color(0.45f, 0.45f, 0.45f, 0.7f));
            MakeLabel(faces[i], "State", {100, -20}, {80, 30}, 20, Text, TextAnchor::MiddleRight, "未解锁");
        }
        (locked ? row->LockShowIcon : row->ShowIcon) = icon;
        (locked ? row->LockMyItemNames_T : row->myItemNames_T) = name;
        (locked ? row->LockadditionNums_T : row->additionNums_T) = bonus;
        row->Locks[i] = faces[i];
    }
    faces[0]->SetActive(false);
    return row;
}

tarnwick::UpgradeInfoPanel* BuildUpgradePanel(engine::SceneObject* canvas,
                                              const std::filesystem::path& assetDir,
                                              std::shared_ptr<const tarnwick::RecruitmentConfiguration> staff,
                                              std::shared_ptr<const tarnwick::TaskConfiguration> assets) {
    PanelFrame frame = MakePanelFrame(canvas, "UpgradeInfoPanel", "点击升级", kShopCard,
                                      Icon(assetDir, "shops_entry_upgrade.png"));
    auto* panel = frame.root->AddComponent<tarnwick::UpgradeInfoPanel>();
    panel->MyPanelCanvas = frame.group;
    panel->AssetDir = assetDir;
    if (auto tuning = tarnwick::UpgradeTuning::Load(assetDir / "config" / "shops_upgrade.json")) {
        panel->InitUpgradeInfo = tuning->InitUpgradeInfo;
        panel->UpgradeIncreaseNums = tuning->UpgradeIncreaseNums;
    }
    engine::SceneObject* card = frame.card;
    engine::Image* info = MakeImage(card, "Info", {0, 300}, {600, 240}, White, 22);
    engine::SceneObject* infoObject = &info->GetSceneObject();
    panel->MyLevelNums_T =
        MakeLabel(infoObject, "Level", {-150, 84}, {260, 44}, 32, Accent, TextAnchor::MiddleLeft);
    MakeLabel(infoObject, "BaseCaption", {36, 84}, {150, 40}, 26, Text, TextAnchor::MiddleRight, "每次点击:");
    panel->PsClickEarningNums_T =
        MakeLabel(infoObject, "Base", {196, 84}, {150, 40}, 28, Money, TextAnchor::MiddleLeft);
    MakeLabel(infoObject, "StaffCaption", {-180, 34}, {180, 36}, 24, Text, TextAnchor::MiddleLeft,
              "员工加成:");
    panel->EmploymentBonus_T =
        MakeLabel(infoObject, "Staff", {-60, 34}, {110, 36}, 26, Green, TextAnchor::MiddleLeft);
    MakeLabel(infoObject, "AssetCaption", {90, 34}, {180, 36}, 24, Text, TextAnchor::MiddleLeft, "资产加成:");
    panel->CorporateBonus_T =
        MakeLabel(infoObject, "Assets", {210, 34}, {110, 36}, 26, Green, TextAnchor::MiddleLeft);
    panel->ShowUpgradeInfo_T = MakeLabel(infoObject, "Gain", {0, -14}, {560, 40}, 28, Green);
    engine::Button* upgrade = MakeButton(infoObject, "Upgrade", {0, -76}, {360, 76}, Accent);
    panel->UpgradeBtns = upgrade;
    engine::SceneObject* price = MakeFace(&upgrade->GetSceneObject(), "ShowPrice");
    panel->ShowUpgradeCost_T = MakeLabel(price, "Cost", {0, 0}, {340, 66}, 28, White);
    engine::SceneObject* video = MakeFace(&upgrade->GetSceneObject(), "ShowVideo");
    MakeImage(video, "Tint", {0, 0}, {360, 76}, Video, 38);
    MakeLabel(video, "Caption", {0, 0}, {340, 66}, 28, White, TextAnchor::MiddleCenter, "看视频免费升级");
    video->SetActive(false);
    panel->ShowPrice = price;
    panel->ShowVideo = video;

    MakeLabel(card, "AssetsHeading", {-155, 140}, {290, 44}, 28, Text, TextAnchor::MiddleCenter, "资产加成");
    MakeLabel(card, "StaffHeading", {155, 140}, {290, 44}, 28, Text, TextAnchor::MiddleCenter, "员工加成");
    panel->MyCorporateConfig = std::move(assets);
    panel->ShowCorporateIemsParents = MakeScrollColumn(card, {-155, -210}, {300, 640}, 10);
    panel->ShowCorporateIemsPre = OverviewRow;
    panel->MyRecruitmentConfig = std::move(staff);
    panel->ShowRecruitmentParents = MakeScrollColumn(card, {155, -210}, {300, 640}, 10);
    panel->ShowRecruitmentIemsPre = OverviewRow;
    engine::Ref<tarnwick::UpgradeInfoPanel> ref(panel);
    WireClose(frame.close, [ref] {
        tarnwick::PlayShopSound(tarnwick::SoundManager::Close);
        if (ref) ref->OpenOrHideUpgradeInfoPanel(false);
    });
    return panel;
}

template <typename Panel>
Panel* ShopFrame(engine::SceneObject* canvas, const std::filesystem::path& assetDir, const char* name,
                 const std::string& title, const std::string& icon, float scrollTop, float scrollBottom,
                 engine::SceneObject** card = nullptr) {
    PanelFrame frame = MakePanelFrame(canvas, name, title, kShopCard, Icon(assetDir, icon.c_str()));
    if (card) *card = frame.card;
    auto* panel = frame.root->AddComponent<Panel>();
    panel->MyPanelCanvas = frame.group;
    panel->CloseTaskPanel = frame.close;
    panel->AssetDir = assetDir;
    const float height = scrollTop - scrollBottom;
    panel->ItemShowParents_tf =
        MakeScrollColumn(frame.card, {0, (scrollTop + scrollBottom) / 2}, {kRowWidth + 20, height}, 12);
    return panel;
}

tarnwick::TasksPanel* BuildAssetsPanel(engine::SceneObject* canvas, const std::filesystem::path& assetDir,
                                       std::shared_ptr<const tarnwick::TaskConfiguration> assets) {
    const std::string title = assets ? assets->TaskName_str : "公司资产";
    engine::SceneObject* card = nullptr;
    auto* panel = ShopFrame<tarnwick::TasksPanel>(canvas, assetDir, "TasksPanel", title,
                                                  "shops_entry_assets.png", 300, -400, &card);
    panel->taskConfiguration = std::move(assets);
    panel->MyTaskChild_pre = AssetRow;
    engine::SceneObject* totals =
        &MakeImage(card, "Totals", {0, 370}, {600, 104}, White, 22)->GetSceneObject();
    const char* captions[3] = {"总成本", "总价值", "总收益"};
    engine::Ref<engine::Label>* values[3] = {&panel->AllBuyCost_T, &panel->AllSellItemMoney_T,
                                             &panel->AllIncome_T};
    for (int i = 0; i < 3; ++i) {
        const float x = -200.0f + 200.0f * static_cast<float>(i);
        MakeLabel(totals, captions[i], {x, 24}, {190, 36}, 24, Text, TextAnchor::MiddleCenter, captions[i]);
        *values[i] = MakeLabel(totals, "Value", {x, -20}, {190, 40}, 28, i == 2 ? Green : Money);
    }
    engine::Button* all = MakeButton(card, "AllBuyOrSell", {0, -465}, {360, 84}, Accent);
    panel->AllBuyOrSellBtns = all;
    engine::SceneObject* buyAll = MakeFace(&all->GetSceneObject(), "BuyAll");
    MakeLabel(buyAll, "Caption", {0, 0}, {340, 70}, 32, White, TextAnchor::MiddleCenter, "一键购买");
    engine::SceneObject* sellAll = MakeFace(&all->GetSceneObject(), "SellAll");
    MakeImage(sellAll, "Tint", {0, 0}, {360, 84}, Green, 42);
    MakeLabel(sellAll, "Caption", {0, 0}, {340, 70}, 32, White, TextAnchor::MiddleCenter, "一键出售");
    sellAll->SetActive(false);
    panel->AllBuyOrSell[0] = buyAll;
    panel->AllBuyOrSell[1] = sellAll;
    return panel;
}

tarnwick::OfflinePanel* BuildOfflinePanel(engine::SceneObject* canvas,
                                          const std::filesystem::path& assetDir) {
    PanelFrame frame =
        MakePanelFrame(canvas, "OfflinePanel", "离线收益", {600, 620}, Icon(assetDir, "shops_offline.png"));
    auto* panel = frame.root->AddComponent<tarnwick::OfflinePanel>();
    panel->MyPanelCanvas = frame.group;
    MakeLabel(frame.card, "Text", {0, 130}, {540, 50}, 28, Text, TextAnchor::MiddleCenter,
              "您不在的时候，公司为您赚到了");
    panel->offlineNums_t = MakeLabel(frame.card, "Amount", {0, 50}, {540, 80}, 56, Money);
    panel->receiveBtns = MakeButton(frame.card, "Receive", {0, -80}, {400, 90}, Accent, "看视频领取", 32);
    panel->DoublereceiveBtns =
        MakeButton(frame.card, "DoubleReceive", {0, -200}, {400, 90}, Green, "看视频双倍领取", 32);
    // Over the whole panel, so only its two answers take taps while it asks.
    engine::SceneObject* confirm =
        &MakeImage(frame.root, "CloseConfirm", {0, 0}, {0, 0}, {0, 0, 0, 0.45f})->GetSceneObject();
    engine::RectTransform::Of(*confirm).Stretch();
    engine::SceneObject* box = &MakeImage(confirm, "Box", {0, 0}, {520, 360}, Panel, 28)->GetSceneObject();
    MakeLabel(box, "Question", {0, 80}, {460, 130}, 30, Text, TextAnchor::MiddleCenter,
              "离线收益还没有领取，关闭后就领不到了。确定放弃吗？")
        ->SetWrap(true);
    panel->GiveUpBtns = MakeButton(box, "GiveUp", {-120, -90}, {200, 84}, Locked, "放弃", 30);
    panel->KeepBtns = MakeButton(box, "Keep", {120, -90}, {200, 84}, Accent, "继续领取", 30);
    confirm->SetActive(false);
    panel->CloseConfirm = confirm;
    engine::Ref<tarnwick::OfflinePanel> ref(panel);
    WireClose(frame.close, [ref] {
        if (ref) ref->AskToClose();
    });
    return panel;
}

tarnwick::RewardPanel* BuildRewardPanel(engine::SceneObject* canvas, const std::filesystem::path& assetDir) {
    PanelFrame frame =
        MakePanelFrame(canvas, "RewardPanel", "广告礼包", {600, 560}, Icon(assetDir, "shops_entry_gift.png"));
    auto* panel = frame.root->AddComponent<tarnwick::RewardPanel>();
    panel->MyPanelCanvas = frame.group;
    panel->CloseBtns = frame.close;
    MakeIcon(frame.card, {0, 110}, 120, Icon(assetDir, "shops_entry_gift.png"));
    MakeLabel(frame.card, "Text", {0, 20}, {540, 44}, 28, Text, TextAnchor::MiddleCenter, "看完视频即可领取");
    panel->myRewardNum_t = MakeLabel(frame.card, "Amount", {0, -50}, {540, 80}, 56, Money);
    panel->MyReceiveBtns = MakeButton(frame.card, "Receive", {0, -170}, {400, 90}, Accent, "看视频领取", 32);
    return panel;
}

template <typename Panel>
void AddEntry(const char* name, const char* caption, const std::string& icon, Panel* panel,
              void (Panel::*open)(bool)) {
    engine::Ref<Panel> ref(panel);
    AddEntryButton(name, caption, icon, [ref, open] {
        tarnwick::PlayShopSound(tarnwick::SoundManager::Click);
        if (Panel* p = ref.Get()) (p->*open)(true);
    });
}
}  // namespace

ShopPanels BuildShops(const std::filesystem::path& assetDir) {
    const std::filesystem::path configDir = assetDir / "config";
    auto income = tarnwick::EariningConfiguration::Load(configDir / "shops_income.json");
    auto staff = tarnwick::RecruitmentConfiguration::Load(configDir / "shops_staff.json");
    auto assets = tarnwick::TaskConfiguration::Load(configDir / "shops_assets.json");

    engine::SceneObject* canvas = engine::CreateCanvas("Shops", 20);
    tarnwick::UpgradeInfoPanel* upgrade = BuildUpgradePanel(canvas, assetDir, staff, assets);
    if (tarnwick::ClickAddMoneyController* tap = tarnwick::ClickAddMoneyController::Instance()) {
        engine::Ref<tarnwick::UpgradeInfoPanel> ref(upgrade);
        tap->myUpgradeInfoPanel = [ref] {
            const tarnwick::UpgradeInfoPanel* panel = ref.Get();
            return panel && panel->Initialised() ? panel->TapInputs() : tarnwick::StoredTapValueInputs();
        };
    }

    auto* incomePanel = ShopFrame<tarnwick::EarningsSecondPanel>(
        canvas, assetDir, "EarningsSecondPanel", income ? income->EariningName_str : "收益道具",
        "shops_entry_income.png", 400, -500);
    incomePanel->eariningConfiguration = income;
    incomePanel->MyEariningChild_pre = IncomeRow;

    auto* staffPanel = ShopFrame<tarnwick::RecruitmentPanel>(canvas, assetDir, "RecruitmentPanel",
                                                             staff ? staff->RecruitmentName_str : "招聘员工",
                                                             "shops_entry_staff.png", 400, -500);
    staffPanel->RecruitmentConfig = staff;
    staffPanel->MyRecruitmentChild_pre = StaffRow;
    staffPanel->upgradeInfoPanel = upgrade;

    tarnwick::TasksPanel* assetsPanel = BuildAssetsPanel(canvas, assetDir, assets);
    assetsPanel->upgradeInfoPanel = upgrade;
    tarnwick::RewardPanel* gift = BuildRewardPanel(canvas, assetDir);
    tarnwick::OfflinePanel* offline = BuildOfflinePanel(canvas, assetDir);

    // Created after the income controller, so it reads the per-second income that one loaded.
    engine::SceneObject* offlineObject = engine::SceneObject::Create("OfflineManager");
    auto* manager = offlineObject->AddComponent<tarnwick::OfflineManager>();
    manager->MinTime = kOfflineMinSeconds;
    manager->MaxTime = kOfflineMaxSeconds;
    manager->MyOfflinePanel = offline;

    AddEntry("UpgradeEntry", "升级", Icon(assetDir, "shops_entry_upgrade.png"), upgrade,
             &tarnwick::UpgradeInfoPanel::OpenOrHideUpgradeInfoPanel);
    AddEntry("IncomeEntry", "道具", Icon(assetDir, "shops_entry_income.png"),
             static_cast<tarnwick::ShopPanelBase*>(incomePanel), &tarnwick::ShopPanelBase::OpenOrHideMyPanel);
    AddEntry("StaffEntry", "员工", Icon(assetDir, "shops_entry_staff.png"),
             static_cast<tarnwick::ShopPanelBase*>(staffPanel), &tarnwick::ShopPanelBase::OpenOrHideMyPanel);
    AddEntry("AssetsEntry", "资产", Icon(assetDir, "shops_entry_assets.png"),
             static_cast<tarnwick::ShopPanelBase*>(assetsPanel), &tarnwick::ShopPanelBase::OpenOrHideMyPanel);
    AddEntry("GiftEntry", "礼包", Icon(assetDir, "shops_entry_gift.png"), gift,
             &tarnwick::RewardPanel::OpenOrHideMyPanel);
    return {gift, assetsPanel};
}

}  // namespace tarnwick
