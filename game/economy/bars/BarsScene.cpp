/*
 * Builds the main interface in code and connects it to the controllers that run it. Each builder
 * makes its objects, adds a controller component and hands it the labels and buttons it works
 * with. BuildBars sets the order: the top bar comes first because its balance label is the target
 * of the coin flights, and the money layer and settings button are wired once the parts they need
 * exist. Controllers reached through a static Instance belong to other parts of the game and are
 * looked up at the moment of wiring or of use.
 */
#include "game/economy/bars/BarsScene.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/palette/UiPalette.h"
#include "game/app/pool/ObjectTemplate.h"
#include "game/economy/bars/CoinEffect.h"
#include "game/economy/bars/ShowTips.h"
#include "game/economy/bars/UI_DowShow.h"
#include "game/economy/bars/UI_TopShow.h"
#include "game/economy/firstrun/GameInitController.h"
#include "game/economy/firstrun/GuidPanel.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/income/CoinsManager.h"
#include "game/economy/income/MyCarController.h"
#include "game/economy/sound/SetPanel.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/MainScreenLayout.h"
#include "game/ui/panels/PanelKit.h"
#include "game/ui/panels/PanelVisibility.h"

namespace tarnwick {

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// A bar across the whole width at the top (y = 1) or the bottom (y = 0) of the screen.
SceneObject* AddBar(SceneObject* parent, const std::string& name, float y, float height) {
    SceneObject* bar = engine::CreateUIObject(name, parent);
    auto& rect = engine::RectTransform::Of(*bar);
    // Both anchors share one y, so the bar stretches sideways only and its height comes from the
    // size delta below. The pivot uses the same y, which keeps the bar on the screen: at y = 1 it
    // hangs down from the top edge, at y = 0 it rises from the bottom one.
    rect.SetAnchors({0, y}, {1, y});
    rect.SetPivot({0.5f, y});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, 0});
    AddBackground(bar, PaletteColour("ui_bar"), 0);
    bar->AddComponent<engine::CanvasGroup>()->SetAlpha(0);  // shown once the bar follows the save
    return bar;
}

// Plain pointers to the two labels that later steps need: the balance, where coins land, and the
// income per second, which AddMoneyController receives. The struct owns neither.
struct BalanceLabels {
    engine::Label* balance = nullptr;
    engine::Label* perSecond = nullptr;
};

BalanceLabels BuildTopBar(SceneObject* root, const std::filesystem::path& assetDir,
                          tarnwick::UI_TopShow*& top, engine::Button*& settings) {
    // The bar's controller and the gear button go back through the reference parameters, because
    // BuildBars connects both to parts that are built later.
    SceneObject* bar = AddBar(root, "TopBar", 1, kTopBarHeight);
    top = bar->AddComponent<tarnwick::UI_TopShow>();
    BalanceLabels labels;
    labels.balance =
        MakeOneLineLabel(bar, "Balance", {-30, 58}, {580, 80}, 64, PaletteColour("ui_money"), "0元");
    labels.balance->SetOutline(PaletteColour("ui_balance_outline"), 3);
    labels.balance->SetBestFit(32);  // amounts grow without end
    top->MoneyNums_Text = labels.balance;
    labels.perSecond = MakeOneLineLabel(bar, "PerSecond", {-30, 0}, {580, 40}, 32, Color::White(), "0元/秒");
    labels.perSecond->SetBestFit(18);

    const char* captions[] = {"车辆", "区域", "等级"};
    // The chips stand at x = -230, 0 and 230. Each is 210 wide, which leaves a gap of 20 between
    // neighbours.
    for (int i = 0; i < 3; ++i) {
        SceneObject* chip =
            engine::CreateUIObject(std::string("Chip") + captions[i], bar,
                                   {-230.0f + 230.0f * static_cast<float>(i), -64}, {210, 60});
        AddBackground(chip, PaletteColour("ui_chip"), 30);
        // The third chip gets no caption; its text in the array only names the object. Its value
        // label is therefore centred and 200 wide instead of 110.
        if (i < 2)
            MakeOneLineLabel(chip, "Caption", {-52, 0}, {90, 50}, 26, PaletteColour("building1"),
                             captions[i]);
        engine::Label* value = MakeOneLineLabel(chip, "Value", i < 2 ? Vector2{44, 0} : Vector2{0, 0},
                                                {i < 2 ? 110.0f : 200.0f, 50}, 32, Color::White(), "-");
        // The order of the captions decides which field gets which label, so reordering the array
        // means changing these three lines as well.
        if (i == 0) top->CarNums_Text = value;
        if (i == 1) top->AreaNums_Text = value;
        if (i == 2) top->Car_Level_Text = value;
    }

    SceneObject* gear = engine::CreateUIObject("Settings", bar, {310, 58}, {80, 80});
    AddBackground(gear, PaletteColour("ui_panel"), 40);
    MakePicture(gear, "Icon", {0, 0}, {56, 56}, assetDir / "icons" / "bars_settings.png");
    // The click listener is added in BuildBars, after the settings panel it opens has been built.
    settings = gear->AddComponent<engine::Button>();
    return labels;
}

// The parts of one purchase tile that BuildBottomBar needs afterwards. The object is kept beside
// the button so a tile can be hidden or carry a child, as the merge and upgrade tiles do.
struct PurchaseButton {
    engine::Button* button = nullptr;
    engine::Label* price = nullptr;
    SceneObject* object = nullptr;
};

PurchaseButton AddPurchase(SceneObject* bar, const std::string& name, float x, const std::string& title,
                           const std::filesystem::path& icon) {
    PurchaseButton made;
    // Callers pass x = -270, -90, 90 and 270. The tiles are 166 wide and 180 apart, so 14 stays
    // free between them; a wider tile or a fifth one needs new positions.
    made.object = engine::CreateUIObject(name, bar, {x, 6}, {166, 214});
    AddBackground(made.object, PaletteColour("ui_panel"), 22);
    MakePicture(made.object, "Icon", {0, 44}, {96, 96}, icon);
    MakeOneLineLabel(made.object, "Title", {0, -26}, {160, 36}, 28, PaletteColour("ui_text"), title);
    SceneObject* face = engine::CreateUIObject("PriceFace", made.object, {0, -74}, {150, 46});
    // The price face is decoration and takes no taps itself; the button sits on the whole tile.
    AddBackground(face, PaletteColour("ui_accent"), 23)->SetRaycastTarget(false);
    made.price = MakeOneLineLabel(face, "Price", {0, 0}, {146, 42}, 26, PaletteColour("ui_price"), "");
    made.price->SetBestFit(16);  // long prices and the final "all unlocked" caption
    made.button = made.object->AddComponent<engine::Button>();
    return made;
}

tarnwick::UI_DowShow* BuildBottomBar(SceneObject* root, const std::filesystem::path& assetDir) {
    SceneObject* bar = AddBar(root, "BottomBar", 0, kBottomBarHeight);
    // The component receives its buttons and labels below, and is returned so BuildBars can add
    // the links to the top bar, the tips and the firework.
    auto* bottom = bar->AddComponent<tarnwick::UI_DowShow>();
    const std::filesystem::path sprites = assetDir / "sprites";
    const PurchaseButton car = AddPurchase(bar, "AddCar", -270, "买新车", sprites / "car_0.png");
    const PurchaseButton merge =
        AddPurchase(bar, "Merge", -90, "合成", assetDir / "icons" / "bars_merge.png");
    const PurchaseButton upgrade =
        AddPurchase(bar, "Upgrade", 90, "升级收益", assetDir / "icons" / "bars_upgrade.png");
    const PurchaseButton area = AddPurchase(bar, "Unlock", 270, "解锁地图", sprites / "lock.png");
    bottom->m_AddCarBtn = car.button;
    bottom->AddCarCost_Text = car.price;
    bottom->m_MergeBtn = merge.button;
    bottom->MergeCost_Text = merge.price;
    bottom->m_AddIncomeBtn = upgrade.button;
    bottom->InfoAddIncomeCost_Text = upgrade.price;
    bottom->m_AddAreaBtn = area.button;
    bottom->AddAreaCost_Text = area.price;
    merge.object->SetActive(false);  // offered once three cars of one grade drive
    // The income multiplier as a badge on the upgrade button's corner.
    SceneObject* badge = engine::CreateUIObject("MultiplierBadge", upgrade.object, {46, 104}, {100, 36});
    // The badge's centre lies 46 right of and 104 above the tile's. With half sizes of 50 by 18
    // against the tile's 83 by 107, it reaches 13 past the right edge and 15 past the top.
    AddBackground(badge, PaletteColour("ui_green"), 18)->SetRaycastTarget(false);
    bottom->CarTips_Text =
        MakeOneLineLabel(badge, "Multiplier", {0, 0}, {96, 32}, 22, Color::White(), "x100%");

    SceneObject* full = engine::CreateUIObject("NoRoom", bar, {-180, 160}, {340, 50});
    // At x = -180 the notice is centred between the car and merge tiles. It starts hidden, and
    // UI_DowShow gets the object itself as NotPosTips.
    AddBackground(full, PaletteColour("ui_close"), 25);
    MakeOneLineLabel(full, "Text", {0, 0}, {330, 44}, 26, Color::White(), "车位已满,解锁新地图");
    full->SetActive(false);
    bottom->NotPosTips = full;
    return bottom;
}

// A coin on the canvas, for the tap's flights and the reward bursts.
tarnwick::ObjectTemplatePtr CoinTemplate(const std::filesystem::path& assetDir, float size) {
    // Loaded once per template and captured by value, so building another coin reads no file.
    const engine::SpritePtr coin = engine::Sprite::Load(assetDir / "sprites" / "coin.png");
    return std::make_shared<tarnwick::ObjectTemplate>(tarnwick::ObjectTemplate{
        "Coin", [coin, size] {
            // Made without a parent, since a template's builder yields a root object; whoever
            // spawns the coin gives it its place.
            SceneObject* object = engine::CreateUIObject("Coin", nullptr, {0, 0}, {size, size});
            auto* image = object->AddComponent<engine::Image>();
            image->SetSprite(coin);
            image->SetPreserveAspect(true);
            // Coins cross buttons and the map in flight, so they must not catch taps meant for
            // what lies below.
            image->SetRaycastTarget(false);
            return object;
        }});
}

void BuildTips(SceneObject* root, const std::filesystem::path& assetDir, engine::Label* balance) {
    SceneObject* effectObject = engine::CreateUIObject("CoinEffect", root, {0, -120}, {10, 10});
    // The object is off while its component is added and filled in, and goes on only afterwards,
    // so code that runs on activation finds the fields set. The other controllers with an object
    // of their own are built in the same order; keep new fields between the two SetActive calls.
    effectObject->SetActive(false);
    auto* effect = effectObject->AddComponent<tarnwick::CoinEffect>();
    effect->Coin = CoinTemplate(assetDir, 56);
    // The target is the label's object, not a fixed point, so moving the balance in the top bar
    // needs no change here.
    effect->targetPos = &balance->GetSceneObject();
    effectObject->SetActive(true);

    SceneObject* tipsObject = engine::CreateUIObject("Tips", root, {0, 0}, {10, 10});
    tipsObject->SetActive(false);
    auto* tips = tipsObject->AddComponent<tarnwick::ShowTips>();
    SceneObject* carBanner = engine::CreateUIObject("CarBanner", tipsObject, {0, 230}, {200, 120});
    MakePicture(carBanner, "Car", {0, 0}, {180, 110}, assetDir / "sprites" / "car_0.png");
    // The group covers the banner and its picture together, so one alpha value can fade both.
    tips->MyCarAnimator = carBanner->AddComponent<engine::CanvasGroup>();
    SceneObject* textBanner = engine::CreateUIObject("TextBanner", tipsObject, {0, 130}, {520, 76});
    AddBackground(textBanner, PaletteColour("ui_banner"), 38)->SetRaycastTarget(false);
    tips->ShowText = MakeOneLineLabel(textBanner, "Text", {0, 0}, {500, 64}, 34, Color::White(), "");
    tips->TextTipsAnimator = textBanner->AddComponent<engine::CanvasGroup>();
    // Both banners lie over the middle of the screen, so they are barred from taking taps.
    tarnwick::LetPanelTakeTaps(tips->TextTipsAnimator.Get(), false);
    tarnwick::LetPanelTakeTaps(tips->MyCarAnimator.Get(), false);
    tips->coinEffect = effect;
    tipsObject->SetActive(true);
}

void BuildHints(SceneObject* root) {
    SceneObject* panelObject = engine::CreateUIObject("Hints", root, {0, 0}, {10, 10});
    panelObject->SetActive(false);
    auto* hints = panelObject->AddComponent<tarnwick::GuidPanel>();
    const float above = -640 + kBottomBarHeight + 50;  // just over the bottom bar's buttons
    // Builds one bubble and hides it at once. The lambda holds its surroundings by reference,
    // which is sound because it is only called before this function returns.
    auto hint = [&](const std::string& name, Vector2 at, const std::string& text) {
        SceneObject* bubble = engine::CreateUIObject(name, panelObject, at, {250, 64});
        AddBackground(bubble, PaletteColour("ui_green"), 32)->SetRaycastTarget(false);
        MakeOneLineLabel(bubble, "Text", {0, 0}, {240, 56}, 28, Color::White(), text);
        bubble->SetActive(false);
        return bubble;
    };
    // The two car hints share one spot, as do TouchUpgrade_02 and TouchUpgrade_03, so showing both
    // of a pair would stack them. At x = -230 a bubble 250 wide starts at -355, nearly level with
    // the car tile's left edge at -353; centred over the tile it would start at -395.
    hints->TouchAddCar_01 = hint("TouchAddCar_01", {-230, above}, "点这里买车");
    hints->TouchAddCar_02 = hint("TouchAddCar_02", {-230, above}, "再买一辆");
    hints->TouchMergeCar_01 = hint("TouchMergeCar_01", {-90, above}, "三车合成");
    hints->TouchUpgrade_01 = hint("TouchUpgrade_01", {90, above}, "升级收益");
    hints->TouchUpgrade_02 = hint("TouchUpgrade_02", {0, 0}, "升级点击收益");
    hints->TouchUpgrade_03 = hint("TouchUpgrade_03", {0, 0}, "继续升级");
    hints->TouchScreen01 = hint("TouchScreen01", {0, 80}, "点击地图赚钱");
    panelObject->SetActive(true);
}

// Returns the button and passes the image out through `picture`. The image gets no sprite here:
// SetPanel receives it together with the on and off sprites.
engine::Button* AddSwitchRow(SceneObject* panel, const std::string& name, float y, const std::string& caption,
                             engine::Image*& picture) {
    MakeOneLineLabel(panel, name + "Caption", {-110, y}, {180, 60}, 34, PaletteColour("ui_text"), caption);
    SceneObject* toggle = engine::CreateUIObject(name, panel, {110, y}, {140, 70});
    picture = toggle->AddComponent<engine::Image>();
    picture->SetPreserveAspect(true);
    return toggle->AddComponent<engine::Button>();
}

tarnwick::SetPanel* BuildSettings(const std::filesystem::path& assetDir) {
    // The settings have a canvas of their own, outside the main interface's root, so that root's
    // canvas group does not fade them.
    SceneObject* canvas = engine::CreateCanvas("SettingsCanvas", kPanelsOrder);
    const PanelFrame frame = MakePanelFrame("SetPanel", "设置", {540, 460}, canvas);
    SceneObject* root = frame.root;
    root->SetActive(false);
    auto* panel = root->AddComponent<tarnwick::SetPanel>();
    panel->MyPanelCanvas = frame.group;
    // Looked up once, while the panel is built, so the sound manager has to exist by then for this
    // field to hold it.
    panel->mySoundManager = tarnwick::SoundManager::Instance();
    // The order matters: index 0 is the "on" picture and index 1 the "off" one.
    panel->On_Off = {engine::Sprite::Load(assetDir / "icons" / "bars_switch_on.png"),
                     engine::Sprite::Load(assetDir / "icons" / "bars_switch_off.png")};
    SceneObject* body = frame.card;
    engine::Image* music = nullptr;
    engine::Image* sound = nullptr;
    panel->MusicBtn = AddSwitchRow(body, "Music", 80, "音乐", music);
    panel->SoundBtn = AddSwitchRow(body, "Sound", -20, "音效", sound);
    panel->MusicShow = music;
    panel->SoundShow = sound;

    SceneObject* version = engine::CreateUIObject("Version", body, {0, -150}, {300, 56});
    panel->ShowVersion =
        MakeOneLineLabel(version, "Text", {0, 0}, {300, 50}, 26, PaletteColour("ui_muted"), "");
    panel->VersionBtns = version->AddComponent<engine::Button>();
    version->AddComponent<engine::Image>()->SetColor(PaletteColour("ui_clear"));  // the tap area

    panel->CloseThisBnts = frame.close;
    root->SetActive(true);
    // The panel starts closed through the same method that the gear button later calls with true,
    // after its object has been switched on.
    panel->OpenOrHideMyPanel(false);
    return panel;
}

// The coins a tap throws fly to the balance; the money layer's labels and coins are wired here.
void WireMoneyLayer(SceneObject* root, const std::filesystem::path& assetDir, const BalanceLabels& labels) {
    SceneObject* coinsObject = engine::CreateUIObject("TapCoins", root, {0, 0}, {10, 10});
    coinsObject->SetActive(false);
    auto* coins = coinsObject->AddComponent<tarnwick::CoinsManager>();
    coins->target = &labels.balance->GetSceneObject();
    coins->coinPrefab = CoinTemplate(assetDir, 44);
    coins->moveSpeed = 0.6f;
    coinsObject->SetActive(true);
    // Automatic taps throw their coins from the middle of the map.
    SceneObject* autoTap = engine::CreateUIObject("AutoTapPoint", root, {0, 60}, {10, 10});
    // Either controller may be absent. Its wiring is then skipped, and the coins object still
    // exists but no controller is given it.
    if (auto* tap = tarnwick::ClickAddMoneyController::Instance()) {
        tap->coinsManager = coins;
        tap->AutoBtnsPosition = autoTap;
    }
    if (auto* perSecond = tarnwick::AddMoneyController::Instance()) {
        perSecond->EarningsSecond_T = labels.perSecond;
        // The car controller is looked up on each call and not captured, so one that appears or
        // goes away later is handled. Without one the car income counts as zero.
        perSecond->CarIncomeOf = [] {
            const tarnwick::MyCarController* cars = tarnwick::MyCarController::Instance();
            return cars ? cars->CarIncome : mpz_class(0);
        };
    }
}

engine::ParticleSystem* BuildFirework() {
    SceneObject* object = engine::SceneObject::Create("Firework");
    object->SetActive(false);
    auto* firework = object->AddComponent<engine::ParticleSystem>();
    // Stays quiet until something plays it; BuildBars hands the system to UI_DowShow.
    firework->playOnAwake = false;
    firework->duration = 0.6f;
    firework->rateOverTime = 0;
    // With the steady rate at zero these bursts are the only source: 60 particles at the start and
    // 40 after 0.25 s. The longest-lived of the second burst is gone at 0.25 + 1.1 = 1.35 s.
    firework->bursts = {{0, 60}, {0.25f, 40}};
    firework->startSpeed = 3;
    firework->startLifetimeMin = 0.6f;
    firework->startLifetimeMax = 1.1f;
    firework->startSize = 0.16f;
    firework->startColor = PaletteColour("gold");
    firework->sortingOrder = 500;
    object->SetActive(true);
    return firework;
}
}  // namespace

void BuildBars(const std::filesystem::path& assetDir) {
    SceneObject* canvas = engine::CreateCanvas("Bars", kBarsOrder);
    SceneObject* root = engine::CreateUIObject("MainUI", canvas);
    engine::RectTransform::Of(*root).Stretch();
    auto* mainGroup = root->AddComponent<engine::CanvasGroup>();
    // Switched off before the bars are added, so their controllers do not go live until the
    // builders below have filled in their fields.
    root->SetActive(false);

    tarnwick::UI_TopShow* top = nullptr;
    engine::Button* settingsButton = nullptr;
    const BalanceLabels labels = BuildTopBar(root, assetDir, top, settingsButton);
    tarnwick::UI_DowShow* bottom = BuildBottomBar(root, assetDir);
    // Set while the root is still off, so the bottom bar has its link to the top bar before it
    // goes live.
    bottom->topShow = top;
    BuildTips(root, assetDir, labels.balance);
    BuildHints(root);
    root->SetActive(true);
    WireMoneyLayer(root, assetDir, labels);
    // BuildTips returns nothing, so the component is fetched through its static instance. Keep
    // this after BuildTips and after the root is switched on.
    bottom->showTips = tarnwick::ShowTips::Instance();
    bottom->YHparticleSystem = BuildFirework();

    tarnwick::SetPanel* settings = BuildSettings(assetDir);
    // The listener keeps this reference and checks it on each click, so with the panel gone a
    // click still plays its sound and opens nothing.
    engine::Ref<tarnwick::SetPanel> opened = settings;
    settingsButton->OnClick().AddListener(
        [opened] {
            if (tarnwick::SoundManager* s = tarnwick::SoundManager::Instance()) s->PlaySound(1);
            if (tarnwick::SetPanel* p = opened.Get()) p->OpenOrHideMyPanel(true);
        },
        settingsButton);

    // The main interface fades in as the game starts.
    if (auto* init =
            engine::Engine::Current()->Scenes().FindFirstActiveOfType<tarnwick::GameInitController>())
        init->MainUICG = mainGroup;
}

}  // namespace tarnwick
