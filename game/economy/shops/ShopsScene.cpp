/*
 * Builds the whole shop interface in code: the panels for the tap upgrade, income items,
 * employees, assets, gift and offline income, and the entry buttons that open them. BuildShops
 * loads the configurations, creates one canvas and calls a builder per panel; the builders create
 * widgets and store references to them in the panel components, which hold the behaviour. Shop
 * rows are not built here at once: the panels receive the row functions as templates and call them
 * later. The upgrade panel comes first because the staff and assets panels and the tap income
 * controller are given a reference to it.
 */
#include "game/economy/shops/ShopsScene.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/offline/OfflineManager.h"
#include "game/economy/offline/OfflinePanel.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/shops/EarningsSecondPanel.h"
#include "game/economy/shops/RecruitmentPanel.h"
#include "game/economy/shops/TasksPanel.h"
#include "game/economy/shops/UpgradeInfoPanel.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/EntryColumn.h"
#include "game/ui/panels/PanelKit.h"

namespace tarnwick {

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {
using engine::TextAnchor;

constexpr engine::Vector2 kShopCard{660, 1080};
constexpr float kRowWidth = 600;
// The offline limits in seconds, 5 minutes and 2 hours, which BuildShops hands to the
// OfflineManager.
constexpr int kOfflineMinSeconds = 300;
constexpr int kOfflineMaxSeconds = 7200;

std::string Icon(const std::filesystem::path& assetDir, const char* name) {
    return (assetDir / "icons" / name).string();
}

// For panels whose close action is decided here. The button itself is passed as the listener's
// owner, and close has to be non-null since it is used without a test.
void WireClose(engine::Button* close, std::function<void()> hide) {
    close->OnClick().AddListener(std::move(hide), close);
}

// The row both levelled shops share: icon, name, level, gain and one button whose price face
// shows what the next step costs.
struct LevelledRowParts {
    // The button is handed out so that a row can put further faces on it, as StaffRow does with
    // the video face.
    engine::SceneObject* button = nullptr;
    engine::SceneObject* priceFace = nullptr;
};

// Creates the common widgets under the row's own object and stores them in the LevelledShopRow
// fields. The texts and the icon path start empty, because at this point the row has not been
// given its item; the panel assigns name, cost and icon after the template returns.
LevelledRowParts BuildLevelledRow(tarnwick::LevelledShopRow& row) {
    engine::SceneObject* object = &row.GetSceneObject();
    row.MyItemIcon = MakePicture(object, "Icon", {-236, 0}, {100, 100}, "");
    row.ItemName_T = MakeLabel(object, "Name", {-54, 36}, {250, 44}, 30, PaletteColour("ui_text"), "",
                               TextAnchor::MiddleLeft);
    row.ItemLevel_T = MakeLabel(object, "Level", {-54, 0}, {250, 32}, 24, PaletteColour("ui_accent"), "",
                                TextAnchor::MiddleLeft);
    row.AddMoneyInfo_T = MakeLabel(object, "Gain", {-54, -36}, {250, 32}, 24, PaletteColour("ui_green"), "",
                                   TextAnchor::MiddleLeft);
    engine::Button* button =
        MakeButton(object, "BuyOrUpgrade", {184, 0}, {212, 84}, PaletteColour("ui_accent"));
    row.BuyOrUpgradeBnts = button;
    LevelledRowParts parts;
    parts.button = &button->GetSceneObject();
    parts.priceFace = MakeFace(parts.button, "ShowPrice");
    // The cost is a child of the price face and not of the button, so hiding that face hides the
    // cost with it.
    row.CostOrUpgradeInfo_T =
        MakeLabel(parts.priceFace, "Cost", {0, 0}, {200, 70}, 22, engine::Color::White());
    return parts;
}

// The component sits on the row object itself, so the returned pointer also leads back to that
// object through GetSceneObject, which the builders below rely on.
template <typename Row>
Row* AddRow(engine::SceneObject* column) {
    engine::SceneObject* object = MakeRow(column, "Row", {kRowWidth, 136}, engine::Color::White());
    return object->AddComponent<Row>();
}

// Income rows have just the price face, so the returned parts are not needed.
tarnwick::EarningSingleItem* IncomeRow(engine::SceneObject* column) {
    auto* row = AddRow<tarnwick::EarningSingleItem>(column);
    BuildLevelledRow(*row);
    return row;
}

// Adds the second button face to the common row. MyRecruitmentItems switches between the two
// through ShowPrice and ShowVideo, so both references have to be set here; a missing one is
// skipped there without a message.
tarnwick::MyRecruitmentItems* StaffRow(engine::SceneObject* column) {
    auto* row = AddRow<tarnwick::MyRecruitmentItems>(column);
    LevelledRowParts parts = BuildLevelledRow(*row);
    row->ShowPrice = parts.priceFace;
    engine::SceneObject* video = MakeFace(parts.button, "ShowVideo");
    // Has the size of the button, 212 by 84, so that it covers the accent colour while the video
    // face is shown.
    MakeBox(video, "Tint", {0, 0}, {212, 84}, PaletteColour("ui_video"), 42, false);
    MakeLabel(video, "Caption", {0, 0}, {200, 70}, 26, engine::Color::White(), "看视频升级",
              TextAnchor::MiddleCenter);
    // The row leaves its faces alone until the employee is hired, so the price face has to be the
    // visible one from the start.
    video->SetActive(false);
    row->ShowVideo = video;
    return row;
}

// An asset row has two states, and both its info area and its button have a face for each.
// Everything for one state hangs under that state's face, so the row can switch by activating
// objects instead of rewriting labels.
tarnwick::SingleItem* AssetRow(engine::SceneObject* column) {
    auto* row = AddRow<tarnwick::SingleItem>(column);
    engine::SceneObject* object = &row->GetSceneObject();
    row->MyIconImage = MakePicture(object, "Icon", {-236, 0}, {100, 100}, "");
    engine::SceneObject* notOwned = MakeFace(object, "NotOwned");
    row->NotBuyItemName_T = MakeLabel(notOwned, "Name", {-54, 22}, {250, 44}, 30, PaletteColour("ui_text"),
                                      "", TextAnchor::MiddleLeft);
    row->NotBuyItemBtnCost_T =
        MakeMoneyLabel(notOwned, "Cost", {-54, -24}, {250, 34}, 24, "", TextAnchor::MiddleLeft);
    engine::SceneObject* owned = MakeFace(object, "Owned");
    row->BuyItemName_T = MakeLabel(owned, "Name", {-54, 38}, {250, 40}, 30, PaletteColour("ui_text"), "",
                                   TextAnchor::MiddleLeft);
    MakeLabel(owned, "ValueCaption", {-134, 0}, {90, 32}, 24, PaletteColour("ui_green"),
              "价值:", TextAnchor::MiddleLeft);
    row->SellItemMoney_T = MakeLabel(owned, "Value", {-44, 0}, {150, 32}, 24, PaletteColour("ui_green"), "",
                                     TextAnchor::MiddleLeft);
    MakeMoneyLabel(owned, "CostCaption", {-134, -36}, {90, 32}, 22, "成本:", TextAnchor::MiddleLeft);
    row->BuyItemCost_T = MakeMoneyLabel(owned, "Cost", {-44, -36}, {150, 32}, 22, "", TextAnchor::MiddleLeft);
    // Index 0 is the state before buying and index 1 the owned state. BntsStateShow below uses the
    // same order, and the two arrays have to agree or an owned asset would offer to be bought.
    row->InfoStateShow[0] = notOwned;
    row->InfoStateShow[1] = owned;
    engine::Button* button = MakeButton(object, "BuyOrSell", {200, 0}, {180, 80}, PaletteColour("ui_accent"));
    row->BuyOrSellBtns = button;
    engine::SceneObject* buyFace = MakeFace(&button->GetSceneObject(), "Buy");
    MakeLabel(buyFace, "Caption", {0, 0}, {170, 70}, 30, engine::Color::White(), "购买",
              TextAnchor::MiddleCenter);
    engine::SceneObject* sellFace = MakeFace(&button->GetSceneObject(), "Sell");
    MakeBox(sellFace, "Tint", {0, 0}, {180, 80}, PaletteColour("ui_green"), 40, false);
    MakeLabel(sellFace, "Caption", {0, 0}, {170, 70}, 30, engine::Color::White(), "出售",
              TextAnchor::MiddleCenter);
    row->BntsStateShow[0] = buyFace;
    row->BntsStateShow[1] = sellFace;
    // A new row starts as not owned, with the buy face on its button.
    owned->SetActive(false);
    sellFace->SetActive(false);
    return row;
}

// Builds one bonus entry of the upgrade panel, with an unlocked and a locked face of the same
// layout. It serves both the asset and the employee column.
tarnwick::UpgradeShowItems* OverviewRow(engine::SceneObject* column) {
    engine::SceneObject* object = MakeRow(column, "Bonus", {290, 96}, PaletteColour("ui_clear"));
    auto* row = object->AddComponent<tarnwick::UpgradeShowItems>();
    // The order fixes the meaning of the index in the loop and in Locks: 0 is unlocked, 1 is
    // locked.
    engine::SceneObject* faces[2] = {MakeFace(object, "Unlocked"), MakeFace(object, "Locked")};
    // One pass per face keeps the two layouts equal. The conditional expressions after the widgets
    // pick the field of the matching face, so the first pass fills ShowIcon and the second
    // LockShowIcon, and likewise for name and bonus.
    for (int i = 0; i < 2; ++i) {
        const bool locked = i == 1;
        MakeBox(faces[i], "Back", {0, 0}, {290, 96},
                locked ? PaletteColour("ui_locked") : engine::Color::White(), 16, false);
        engine::Image* icon = MakePicture(faces[i], "Icon", {-100, 0}, {72, 72}, "");
        engine::Label* name = MakeLabel(faces[i], "Name", {38, 18}, {190, 36}, 24, PaletteColour("ui_text"),
                                        "", TextAnchor::MiddleLeft);
        engine::Label* bonus = MakeLabel(faces[i], "Bonus", {38, -20}, {190, 32}, 22,
                                         locked ? PaletteColour("ui_text") : PaletteColour("ui_green"), "",
                                         TextAnchor::MiddleLeft);
        // The locked face differs by a tinted icon and a state label at the right, besides the
        // colours chosen above.
        if (locked) {
            icon->SetColor(PaletteColour("ui_locked_tint"));
            MakeLabel(faces[i], "State", {100, -20}, {80, 30}, 20, PaletteColour("ui_text"), "未解锁",
                      TextAnchor::MiddleRight);
        }
        (locked ? row->LockShowIcon : row->ShowIcon) = icon;
        (locked ? row->LockMyItemNames_T : row->myItemNames_T) = name;
        (locked ? row->LockadditionNums_T : row->additionNums_T) = bonus;
        row->Locks[i] = faces[i];
    }
    // Entries start out locked; the unlocked face is hidden until the row's code shows it.
    faces[0]->SetActive(false);
    return row;
}

// Builds the tap upgrade panel: an info box with level, bonuses and the upgrade button at the top,
// and below it two scroll columns that list what contributes to the bonuses. The configurations
// are taken by value, so moving them into the panel leaves the caller's pointers usable.
tarnwick::UpgradeInfoPanel* BuildUpgradePanel(engine::SceneObject* canvas,
                                              const std::filesystem::path& assetDir,
                                              std::shared_ptr<const tarnwick::RecruitmentConfiguration> staff,
                                              std::shared_ptr<const tarnwick::TaskConfiguration> assets) {
    PanelFrame frame = MakePanelFrame("UpgradeInfoPanel", "点击升级", kShopCard, canvas,
                                      Icon(assetDir, "shops_entry_upgrade.png"));
    auto* panel = frame.root->AddComponent<tarnwick::UpgradeInfoPanel>();
    panel->MyPanelCanvas = frame.group;
    panel->AssetDir = assetDir;
    // When the tuning cannot be loaded, the panel keeps the values it was constructed with.
    if (auto tuning = tarnwick::UpgradeTuning::Load(assetDir / "config" / "shops_upgrade.json")) {
        panel->InitUpgradeInfo = tuning->InitUpgradeInfo;
        panel->UpgradeIncreaseNums = tuning->UpgradeIncreaseNums;
    }
    engine::SceneObject* card = frame.card;
    engine::Image* info = MakeBox(card, "Info", {0, 300}, {600, 240}, engine::Color::White(), 22, false);
    engine::SceneObject* infoObject = &info->GetSceneObject();
    panel->MyLevelNums_T = MakeLabel(infoObject, "Level", {-150, 84}, {260, 44}, 32,
                                     PaletteColour("ui_accent"), "", TextAnchor::MiddleLeft);
    MakeLabel(infoObject, "BaseCaption", {36, 84}, {150, 40}, 26, PaletteColour("ui_text"),
              "每次点击:", TextAnchor::MiddleRight);
    panel->PsClickEarningNums_T =
        MakeMoneyLabel(infoObject, "Base", {196, 84}, {150, 40}, 28, "", TextAnchor::MiddleLeft);
    MakeLabel(infoObject, "StaffCaption", {-180, 34}, {180, 36}, 24, PaletteColour("ui_text"),
              "员工加成:", TextAnchor::MiddleLeft);
    panel->EmploymentBonus_T = MakeLabel(infoObject, "Staff", {-60, 34}, {110, 36}, 26,
                                         PaletteColour("ui_green"), "", TextAnchor::MiddleLeft);
    MakeLabel(infoObject, "AssetCaption", {90, 34}, {180, 36}, 24, PaletteColour("ui_text"),
              "资产加成:", TextAnchor::MiddleLeft);
    panel->CorporateBonus_T = MakeLabel(infoObject, "Assets", {210, 34}, {110, 36}, 26,
                                        PaletteColour("ui_green"), "", TextAnchor::MiddleLeft);
    panel->ShowUpgradeInfo_T =
        MakeLabel(infoObject, "Gain", {0, -14}, {560, 40}, 28, PaletteColour("ui_green"));
    engine::Button* upgrade =
        MakeButton(infoObject, "Upgrade", {0, -76}, {360, 76}, PaletteColour("ui_accent"));
    panel->UpgradeBtns = upgrade;
    // The upgrade button carries a price face and a video face, like the button of an employee
    // row; the price face is the one visible at first.
    engine::SceneObject* price = MakeFace(&upgrade->GetSceneObject(), "ShowPrice");
    panel->ShowUpgradeCost_T = MakeLabel(price, "Cost", {0, 0}, {340, 66}, 28, engine::Color::White());
    engine::SceneObject* video = MakeFace(&upgrade->GetSceneObject(), "ShowVideo");
    MakeBox(video, "Tint", {0, 0}, {360, 76}, PaletteColour("ui_video"), 38, false);
    MakeLabel(video, "Caption", {0, 0}, {340, 66}, 28, engine::Color::White(), "看视频免费升级",
              TextAnchor::MiddleCenter);
    video->SetActive(false);
    panel->ShowPrice = price;
    panel->ShowVideo = video;

    MakeLabel(card, "AssetsHeading", {-155, 140}, {290, 44}, 28, PaletteColour("ui_text"), "资产加成",
              TextAnchor::MiddleCenter);
    MakeLabel(card, "StaffHeading", {155, 140}, {290, 44}, 28, PaletteColour("ui_text"), "员工加成",
              TextAnchor::MiddleCenter);
    panel->MyCorporateConfig = std::move(assets);
    // The columns are 300 wide and centred at -155 and 155, so they reach from -305 to -5 and from
    // 5 to 305 and leave a gap of 10 between them.
    panel->ShowCorporateIemsParents = MakeScrollColumn(card, {-155, -210}, {300, 640}, 10);
    // The function is stored as the template for the column's entries; no entry is created at this
    // point.
    panel->ShowCorporateIemsPre = OverviewRow;
    panel->MyRecruitmentConfig = std::move(staff);
    panel->ShowRecruitmentParents = MakeScrollColumn(card, {155, -210}, {300, 640}, 10);
    panel->ShowRecruitmentIemsPre = OverviewRow;
    engine::Ref<tarnwick::UpgradeInfoPanel> ref(panel);
    // The listener holds a Ref and not the raw pointer, so a tap after the panel is gone plays the
    // sound and does nothing else.
    WireClose(frame.close, [ref] {
        tarnwick::PlayShopSound(tarnwick::SoundManager::Close);
        if (ref) ref->OpenOrHideUpgradeInfoPanel(false);
    });
    return panel;
}

// Frame shared by the three panels derived from ShopPanelBase: card, close button and the scroll
// column for the rows. The caller still has to set the configuration and the row template, and may
// ask for the card when it wants to add widgets of its own.
template <typename Panel>
Panel* ShopFrame(engine::SceneObject* canvas, const std::filesystem::path& assetDir, const char* name,
                 const std::string& title, const std::string& icon, float scrollTop, float scrollBottom,
                 engine::SceneObject** card = nullptr) {
    PanelFrame frame = MakePanelFrame(name, title, kShopCard, canvas, Icon(assetDir, icon.c_str()));
    if (card) *card = frame.card;
    auto* panel = frame.root->AddComponent<Panel>();
    panel->MyPanelCanvas = frame.group;
    // Handing over the button is enough, as ShopPanelBase::InitData adds the listener. Wiring it
    // here as well would run the close action twice.
    panel->CloseTaskPanel = frame.close;
    panel->AssetDir = assetDir;
    // The column is placed by its centre: a top of 400 and a bottom of -500 give a height of 900
    // centred at -50.
    const float height = scrollTop - scrollBottom;
    panel->ItemShowParents_tf =
        MakeScrollColumn(frame.card, {0, (scrollTop + scrollBottom) / 2}, {kRowWidth + 20, height}, 12);
    return panel;
}

// The assets panel adds a totals box above the rows and one button below them that buys or sells
// everything, so its scroll column is 700 high and not 900 as in the other two shops.
tarnwick::TasksPanel* BuildAssetsPanel(engine::SceneObject* canvas, const std::filesystem::path& assetDir,
                                       std::shared_ptr<const tarnwick::TaskConfiguration> assets) {
    // Read before assets is moved into the panel below; afterwards the pointer would be null and
    // the fallback title would appear.
    const std::string title = assets ? assets->TaskName_str : "公司资产";
    engine::SceneObject* card = nullptr;
    auto* panel = ShopFrame<tarnwick::TasksPanel>(canvas, assetDir, "TasksPanel", title,
                                                  "shops_entry_assets.png", 300, -400, &card);
    panel->taskConfiguration = std::move(assets);
    panel->MyTaskChild_pre = AssetRow;
    engine::SceneObject* totals =
        &MakeBox(card, "Totals", {0, 370}, {600, 104}, engine::Color::White(), 22, false)->GetSceneObject();
    const char* captions[3] = {"总成本", "总价值", "总收益"};
    // Pointers to the panel's own fields, in the order of the captions, so the loop can store each
    // label where it belongs. Changing one order without the other would put the totals under
    // wrong captions.
    engine::Ref<engine::Label>* values[3] = {&panel->AllBuyCost_T, &panel->AllSellItemMoney_T,
                                             &panel->AllIncome_T};
    for (int i = 0; i < 3; ++i) {
        // The three columns stand at -200, 0 and 200.
        const float x = -200.0f + 200.0f * static_cast<float>(i);
        MakeLabel(totals, captions[i], {x, 24}, {190, 36}, 24, PaletteColour("ui_text"), captions[i],
                  TextAnchor::MiddleCenter);
        *values[i] = i == 2 ? MakeLabel(totals, "Value", {x, -20}, {190, 40}, 28, PaletteColour("ui_green"))
                            : MakeMoneyLabel(totals, "Value", {x, -20}, {190, 40}, 28);
    }
    engine::Button* all = MakeButton(card, "AllBuyOrSell", {0, -465}, {360, 84}, PaletteColour("ui_accent"));
    panel->AllBuyOrSellBtns = all;
    engine::SceneObject* buyAll = MakeFace(&all->GetSceneObject(), "BuyAll");
    MakeLabel(buyAll, "Caption", {0, 0}, {340, 70}, 32, engine::Color::White(), "一键购买",
              TextAnchor::MiddleCenter);
    engine::SceneObject* sellAll = MakeFace(&all->GetSceneObject(), "SellAll");
    MakeBox(sellAll, "Tint", {0, 0}, {360, 84}, PaletteColour("ui_green"), 42, false);
    MakeLabel(sellAll, "Caption", {0, 0}, {340, 70}, 32, engine::Color::White(), "一键出售",
              TextAnchor::MiddleCenter);
    // The button starts by offering to buy; the index order of AllBuyOrSell is the same as in the
    // rows, 0 for buying and 1 for selling.
    sellAll->SetActive(false);
    panel->AllBuyOrSell[0] = buyAll;
    panel->AllBuyOrSell[1] = sellAll;
    return panel;
}

// Builds the panel that offers the income earned while away, with a single and a double claim, and
// a question that is laid over it when the player wants to close without claiming.
tarnwick::OfflinePanel* BuildOfflinePanel(engine::SceneObject* canvas,
                                          const std::filesystem::path& assetDir) {
    PanelFrame frame =
        MakePanelFrame("OfflinePanel", "离线收益", {600, 620}, canvas, Icon(assetDir, "shops_offline.png"));
    auto* panel = frame.root->AddComponent<tarnwick::OfflinePanel>();
    panel->MyPanelCanvas = frame.group;
    MakeLabel(frame.card, "Text", {0, 130}, {540, 50}, 28, PaletteColour("ui_text"),
              "您不在的时候，公司为您赚到了", TextAnchor::MiddleCenter);
    panel->offlineNums_t = MakeMoneyLabel(frame.card, "Amount", {0, 50}, {540, 80}, 56);
    panel->receiveBtns =
        MakeButton(frame.card, "Receive", {0, -80}, {400, 90}, PaletteColour("ui_accent"), "看视频领取", 32);
    panel->DoublereceiveBtns = MakeButton(frame.card, "DoubleReceive", {0, -200}, {400, 90},
                                          PaletteColour("ui_green"), "看视频双倍领取", 32);
    // Over the whole panel, so only its two answers take taps while it asks.
    engine::SceneObject* confirm =
        &MakeBox(frame.root, "CloseConfirm", {0, 0}, {0, 0}, {0, 0, 0, 0.45f}, 0, false)->GetSceneObject();
    // The box was created with size zero; stretching makes it fill the root, card and close button
    // included.
    engine::RectTransform::Of(*confirm).Stretch();
    engine::SceneObject* box =
        &MakeBox(confirm, "Box", {0, 0}, {520, 360}, PaletteColour("ui_panel"), 28, false)->GetSceneObject();
    MakeLabel(box, "Question", {0, 80}, {460, 130}, 30, PaletteColour("ui_text"),
              "离线收益还没有领取，关闭后就领不到了。确定放弃吗？", TextAnchor::MiddleCenter)
        ->SetWrap(true);
    panel->GiveUpBtns =
        MakeButton(box, "GiveUp", {-120, -90}, {200, 84}, PaletteColour("ui_locked"), "放弃", 30);
    panel->KeepBtns =
        MakeButton(box, "Keep", {120, -90}, {200, 84}, PaletteColour("ui_accent"), "继续领取", 30);
    // The question stays hidden until it is asked for.
    confirm->SetActive(false);
    panel->CloseConfirm = confirm;
    engine::Ref<tarnwick::OfflinePanel> ref(panel);
    WireClose(frame.close, [ref] {
        // The close button asks and does not hide the panel, since closing gives up the income.
        if (ref) ref->AskToClose();
    });
    return panel;
}

// Builds the gift panel. Its buttons are stored in the component and get no listener here.
tarnwick::RewardPanel* BuildRewardPanel(engine::SceneObject* canvas, const std::filesystem::path& assetDir) {
    PanelFrame frame =
        MakePanelFrame("RewardPanel", "广告礼包", {600, 560}, canvas, Icon(assetDir, "shops_entry_gift.png"));
    auto* panel = frame.root->AddComponent<tarnwick::RewardPanel>();
    panel->MyPanelCanvas = frame.group;
    panel->CloseBtns = frame.close;
    MakePicture(frame.card, "Icon", {0, 110}, {120, 120}, Icon(assetDir, "shops_entry_gift.png"));
    MakeLabel(frame.card, "Text", {0, 20}, {540, 44}, 28, PaletteColour("ui_text"), "看完视频即可领取",
              TextAnchor::MiddleCenter);
    panel->myRewardNum_t = MakeMoneyLabel(frame.card, "Amount", {0, -50}, {540, 80}, 56);
    panel->MyReceiveBtns =
        MakeButton(frame.card, "Receive", {0, -170}, {400, 90}, PaletteColour("ui_accent"), "看视频领取", 32);
    return panel;
}

// The opening method is passed as a member pointer because the panels name it differently. Panel
// is deduced from both the object and the method, so the two have to name the same class.
template <typename Panel>
void AddEntry(const char* name, const char* caption, const std::string& icon, Panel* panel,
              void (Panel::*open)(bool)) {
    // The entry button can outlive the panel, so the panel is looked up at each tap.
    engine::Ref<Panel> ref(panel);
    AddEntryButton(name, caption, icon, [ref, open] {
        tarnwick::PlayShopSound(tarnwick::SoundManager::Click);
        if (Panel* p = ref.Get()) (p->*open)(true);
    });
}
}  // namespace

// Sets up the shops once for a scene. The configurations are shared pointers: staff and assets go
// both to their own shop and to the upgrade panel, so the two read the same data.
ShopPanels BuildShops(const std::filesystem::path& assetDir) {
    const std::filesystem::path configDir = assetDir / "config";
    auto income = tarnwick::EariningConfiguration::Load(configDir / "shops_income.json");
    auto staff = tarnwick::RecruitmentConfiguration::Load(configDir / "shops_staff.json");
    auto assets = tarnwick::TaskConfiguration::Load(configDir / "shops_assets.json");

    engine::SceneObject* canvas = engine::CreateCanvas("Shops", 20);
    tarnwick::UpgradeInfoPanel* upgrade = BuildUpgradePanel(canvas, assetDir, staff, assets);
    // Without a tap income controller in the scene the shops are still built, and this link is
    // left out.
    if (tarnwick::ClickAddMoneyController* tap = tarnwick::ClickAddMoneyController::Instance()) {
        engine::Ref<tarnwick::UpgradeInfoPanel> ref(upgrade);
        tap->myUpgradeInfoPanel = [ref] {
            const tarnwick::UpgradeInfoPanel* panel = ref.Get();
            // Until the upgrade panel has initialised, or once it is gone, the tap value is
            // computed from the stored inputs, so tapping does not depend on the panel's start.
            return panel && panel->Initialised() ? panel->TapInputs() : tarnwick::StoredTapValueInputs();
        };
    }

    auto* incomePanel = ShopFrame<tarnwick::EarningsSecondPanel>(
        canvas, assetDir, "EarningsSecondPanel", income ? income->EariningName_str : "收益道具",
        "shops_entry_income.png", 400, -500);
    // Set after the component exists but before the panel's first frame, when the rows are built
    // from these fields. The staff and assets panels depend on the same order.
    incomePanel->eariningConfiguration = income;
    incomePanel->MyEariningChild_pre = IncomeRow;

    auto* staffPanel = ShopFrame<tarnwick::RecruitmentPanel>(canvas, assetDir, "RecruitmentPanel",
                                                             staff ? staff->RecruitmentName_str : "招聘员工",
                                                             "shops_entry_staff.png", 400, -500);
    staffPanel->RecruitmentConfig = staff;
    staffPanel->MyRecruitmentChild_pre = StaffRow;
    // The rows receive this reference in turn and use it to have the employment bonus recounted at
    // level 20.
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
    // The offline panel is built before the manager so that it can be handed over here.
    manager->MyOfflinePanel = offline;

    AddEntry("UpgradeEntry", "升级", Icon(assetDir, "shops_entry_upgrade.png"), upgrade,
             &tarnwick::UpgradeInfoPanel::OpenOrHideUpgradeInfoPanel);
    // The cast is needed for the deduction in AddEntry: the method belongs to ShopPanelBase, and
    // the derived pointer would give a second, conflicting type. The upgrade and gift panels are
    // passed with methods of their own class and need none.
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
