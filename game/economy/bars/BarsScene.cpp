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

namespace tarnwick {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

const Color kPanel = Color::FromHex(0xfff8eaff);
const Color kText = Color::FromHex(0x3a2e24ff);
const Color kMoney = Color::FromHex(0xffd23fff);
const Color kBar = Color::FromHex(0x1b2433ff);
const Color kAccent = Color::FromHex(0xff9f1cff);
const Color kGreen = Color::FromHex(0x3bb273ff);
const Color kWhite = Color::White();

engine::Label* AddLabel(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size,
                        const std::string& text, float fontSize, Color colour) {
    SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetWrap(false);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

engine::Image* AddPicture(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size,
                          const std::filesystem::path& file) {
    SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Load(file));  // a missing picture leaves the face plain
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* AddPanel(SceneObject* object, Color colour, float radius) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetCornerRadius(radius);
    return image;
}

// A bar across the whole width at the top (y = 1) or the bottom (y = 0) of the screen.
SceneObject* AddBar(SceneObject* parent, const std::string& name, float y, float height) {
    SceneObject* bar = engine::CreateUIObject(name, parent);
    auto& rect = engine::RectTransform::Of(*bar);
    rect.SetAnchors({0, y}, {1, y});
    rect.SetPivot({0.5f, y});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, 0});
    AddPanel(bar, kBar, 0);
    bar->AddComponent<engine::CanvasGroup>()->SetAlpha(0);  // shown once the bar follows the save
    return bar;
}

struct BalanceLabels {
    engine::Label* balance = nullptr;
    engine::Label* perSecond = nullptr;
};

BalanceLabels BuildTopBar(SceneObject* root, const std::filesystem::path& assetDir,
                          tarnwick::UI_TopShow*& top, engine::Button*& settings) {
    SceneObject* bar = AddBar(root, "TopBar", 1, kTopBarHeight);
    top = bar->AddComponent<tarnwick::UI_TopShow>();
    BalanceLabels labels;
    labels.balance = AddLabel(bar, "Balance", {-30, 58}, {580, 80}, "0元", 64, kMoney);
    labels.balance->SetOutline(Color::FromHex(0x7a4a00ff), 3);
    labels.balance->SetBestFit(32);  // amounts grow without end
    top->MoneyNums_Text = labels.balance;
    labels.perSecond = AddLabel(bar, "PerSecond", {-30, 0}, {580, 40}, "0元/秒", 32, kWhite);
    labels.perSecond->SetBestFit(18);

    const char* captions[] = {"车辆", "区域", "等级"};
    for (int i = 0; i < 3; ++i) {
        SceneObject* chip =
            engine::CreateUIObject(std::string("Chip") + captions[i], bar,
                                   {-230.0f + 230.0f * static_cast<float>(i), -64}, {210, 60});
        AddPanel(chip, Color::FromHex(0xffffff26), 30);
        if (i < 2) AddLabel(chip, "Caption", {-52, 0}, {90, 50}, captions[i], 26, Color::FromHex(0xc9d6e3ff));
        engine::Label* value = AddLabel(chip, "Value", i < 2 ? Vector2{44, 0} : Vector2{0, 0},
                                        {i < 2 ? 110.0f : 200.0f, 50}, "-", 32, kWhite);
        if (i == 0) top->CarNums_Text = value;
        if (i == 1) top->AreaNums_Text = value;
        if (i == 2) top->Car_Level_Text = value;
    }

    SceneObject* gear = engine::CreateUIObject("Settings", bar, {310, 58}, {80, 80});
    AddPanel(gear, kPanel, 40);
    AddPicture(gear, "Icon", {0, 0}, {56, 56}, assetDir / "icons" / "bars_settings.png");
    settings = gear->AddComponent<engine::Button>();
    return labels;
}

struct PurchaseButton {
    engine::Button* button = nullptr;
    engine::Label* price = nullptr;
    SceneObject* object = nullptr;
};

PurchaseButton AddPurchase(SceneObject* bar, const std::string& name, float x, const std::string& title,
                           const std::filesystem::path& icon) {
    PurchaseButton made;
    made.object = engine::CreateUIObject(name, bar, {x, 6}, {166, 214});
    AddPanel(made.object, kPanel, 22);
    AddPicture(made.object, "Icon", {0, 44}, {96, 96}, icon);
    AddLabel(made.object, "Title", {0, -26}, {160, 36}, title, 28, kText);
    SceneObject* face = engine::CreateUIObject("PriceFace", made.object, {0, -74}, {150, 46});
    AddPanel(face, kAccent, 23)->SetRaycastTarget(false);
    made.price =
        AddLabel(face, "Price", {0, 0}, {146, 42}, "", 26, tarnwick::UI_DowShow::HexToColor("37200F"));
    made.price->SetBestFit(16);  // long prices and the final "all unlocked" caption
    made.button = made.object->AddComponent<engine::Button>();
    return made;
}

tarnwick::UI_DowShow* BuildBottomBar(SceneObject* root, const std::filesystem::path& assetDir) {
    SceneObject* bar = AddBar(root, "BottomBar", 0, kBottomBarHeight);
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
    AddPanel(badge, kGreen, 18)->SetRaycastTarget(false);
    bottom->CarTips_Text = AddLabel(badge, "Multiplier", {0, 0}, {96, 32}, "x100%", 22, kWhite);

    SceneObject* full = engine::CreateUIObject("NoRoom", bar, {-180, 160}, {340, 50});
    AddPanel(full, Color::FromHex(0xd9534fff), 25);
    AddLabel(full, "Text", {0, 0}, {330, 44}, "车位已满,解锁新地图", 26, kWhite);
    full->SetActive(false);
    bottom->NotPosTips = full;
    return bottom;
}

// A coin on the canvas, for the tap's flights and the reward bursts.
tarnwick::ObjectTemplatePtr CoinTemplate(const std::filesystem::path& assetDir, float size) {
    const engine::SpritePtr coin = engine::Sprite::Load(assetDir / "sprites" / "coin.png");
    return std::make_shared<tarnwick::ObjectTemplate>(tarnwick::ObjectTemplate{
        "Coin", [coin, size] {
            SceneObject* object = engine::CreateUIObject("Coin", nullptr, {0, 0}, {size, size});
            auto* image = object->AddComponent<engine::Image>();
            image->SetSprite(coin);
            image->SetPreserveAspect(true);
            image->SetRaycastTarget(false);
            return object;
        }});
}

void BuildTips(SceneObject* root, const std::filesystem::path& assetDir, engine::Label* balance) {
    SceneObject* effectObject = engine::CreateUIObject("CoinEffect", root, {0, -120}, {10, 10});
    effectObject->SetActive(false);
    auto* effect = effectObject->AddComponent<tarnwick::CoinEffect>();
    effect->Coin = CoinTemplate(assetDir, 56);
    effect->targetPos = &balance->GetSceneObject();
    effectObject->SetActive(true);

    SceneObject* tipsObject = engine::CreateUIObject("Tips", root, {0, 0}, {10, 10});
    tipsObject->SetActive(false);
    auto* tips = tipsObject->AddComponent<tarnwick::ShowTips>();
    SceneObject* carBanner = engine::CreateUIObject("CarBanner", tipsObject, {0, 230}, {200, 120});
    AddPicture(carBanner, "Car", {0, 0}, {180, 110}, assetDir / "sprites" / "car_0.png");
    tips->MyCarAnimator = carBanner->AddComponent<engine::CanvasGroup>();
    SceneObject* textBanner = engine::CreateUIObject("TextBanner", tipsObject, {0, 130}, {520, 76});
    AddPanel(textBanner, Color::FromHex(0x1b2433d8), 38)->SetRaycastTarget(false);
    tips->ShowText = AddLabel(textBanner, "Text", {0, 0}, {500, 64}, "", 34, kWhite);
    tips->TextTipsAnimator = textBanner->AddComponent<engine::CanvasGroup>();
    tips->TextTipsAnimator->SetBlocksRaycasts(false);
    tips->MyCarAnimator->SetBlocksRaycasts(false);
    tips->coinEffect = effect;
    tipsObject->SetActive(true);
}

void BuildHints(SceneObject* root) {
    SceneObject* panelObject = engine::CreateUIObject("Hints", root, {0, 0}, {10, 10});
    panelObject->SetActive(false);
    auto* hints = panelObject->AddComponent<tarnwick::GuidPanel>();
    const float above = -640 + kBottomBarHeight + 50;  // just over the bottom bar's buttons
    auto hint = [&](const std::string& name, Vector2 at, const std::string& text) {
        SceneObject* bubble = engine::CreateUIObject(name, panelObject, at, {250, 64});
        AddPanel(bubble, kGreen, 32)->SetRaycastTarget(false);
        AddLabel(bubble, "Text", {0, 0}, {240, 56}, text, 28, kWhite);
        bubble->SetActive(false);
        return bubble;
    };
    hints->TouchAddCar_01 = hint("TouchAddCar_01", {-230, above}, "点这里买车");
    hints->TouchAddCar_02 = hint("TouchAddCar_02", {-230, above}, "再买一辆");
    hints->TouchMergeCar_01 = hint("TouchMergeCar_01", {-90, above}, "三车合成");
    hints->TouchUpgrade_01 = hint("TouchUpgrade_01", {90, above}, "升级收益");
    hints->TouchUpgrade_02 = hint("TouchUpgrade_02", {0, 0}, "升级点击收益");
    hints->TouchUpgrade_03 = hint("TouchUpgrade_03", {0, 0}, "继续升级");
    hints->TouchScreen01 = hint("TouchScreen01", {0, 80}, "点击地图赚钱");
    panelObject->SetActive(true);
}

engine::Button* AddSwitchRow(SceneObject* panel, const std::string& name, float y, const std::string& caption,
                             engine::Image*& picture) {
    AddLabel(panel, name + "Caption", {-110, y}, {180, 60}, caption, 34, kText);
    SceneObject* toggle = engine::CreateUIObject(name, panel, {110, y}, {140, 70});
    picture = toggle->AddComponent<engine::Image>();
    picture->SetPreserveAspect(true);
    return toggle->AddComponent<engine::Button>();
}

tarnwick::SetPanel* BuildSettings(const std::filesystem::path& assetDir) {
    SceneObject* canvas = engine::CreateCanvas("SettingsCanvas", kPanelsOrder);
    SceneObject* root = engine::CreateUIObject("SetPanel", canvas);
    engine::RectTransform::Of(*root).Stretch();
    root->SetActive(false);
    AddPanel(root, Color::FromHex(0x00000080), 0);  // dims and blocks the map while open
    auto* panel = root->AddComponent<tarnwick::SetPanel>();
    panel->MyPanelCanvas = root->AddComponent<engine::CanvasGroup>();
    panel->mySoundManager = tarnwick::SoundManager::Instance();
    panel->On_Off = {engine::Sprite::Load(assetDir / "icons" / "bars_switch_on.png"),
                     engine::Sprite::Load(assetDir / "icons" / "bars_switch_off.png")};
    SceneObject* body = engine::CreateUIObject("Body", root, {0, 40}, {540, 460});
    AddPanel(body, kPanel, 28);
    AddLabel(body, "Title", {0, 180}, {300, 60}, "设置", 40, kText);
    engine::Image* music = nullptr;
    engine::Image* sound = nullptr;
    panel->MusicBtn = AddSwitchRow(body, "Music", 80, "音乐", music);
    panel->SoundBtn = AddSwitchRow(body, "Sound", -20, "音效", sound);
    panel->MusicShow = music;
    panel->SoundShow = sound;

    SceneObject* version = engine::CreateUIObject("Version", body, {0, -150}, {300, 56});
    panel->ShowVersion = AddLabel(version, "Text", {0, 0}, {300, 50}, "", 26, Color::FromHex(0x8a7a6aff));
    panel->VersionBtns = version->AddComponent<engine::Button>();
    version->AddComponent<engine::Image>()->SetColor(Color::FromHex(0xffffff00));  // the tap area

    SceneObject* close = engine::CreateUIObject("Close", body, {236, 196}, {76, 76});
    AddPanel(close, Color::FromHex(0xd9534fff), 38);
    AddLabel(close, "X", {0, 2}, {60, 60}, "X", 38, kWhite);
    panel->CloseThisBnts = close->AddComponent<engine::Button>();
    root->SetActive(true);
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
    if (auto* tap = tarnwick::ClickAddMoneyController::Instance()) {
        tap->coinsManager = coins;
        tap->AutoBtnsPosition = autoTap;
    }
    if (auto* perSecond = tarnwick::AddMoneyController::Instance()) {
        perSecond->EarningsSecond_T = labels.perSecond;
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
    firework->playOnAwake = false;
    firework->duration = 0.6f;
    firework->rateOverTime = 0;
    firework->bursts = {{0, 60}, {0.25f, 40}};
    firework->startSpeed = 3;
    firework->startLifetimeMin = 0.6f;
    firework->startLifetimeMax = 1.1f;
    firework->startSize = 0.16f;
    firework->startColor = Color::FromHex(0xf5c542ff);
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
    root->SetActive(false);

    tarnwick::UI_TopShow* top = nullptr;
    engine::Button* settingsButton = nullptr;
    const BalanceLabels labels = BuildTopBar(root, assetDir, top, settingsButton);
    tarnwick::UI_DowShow* bottom = BuildBottomBar(root, assetDir);
    bottom->topShow = top;
    BuildTips(root, assetDir, labels.balance);
    BuildHints(root);
    root->SetActive(true);
    WireMoneyLayer(root, assetDir, labels);
    bottom->showTips = tarnwick::ShowTips::Instance();
    bottom->YHparticleSystem = BuildFirework();

    tarnwick::SetPanel* settings = BuildSettings(assetDir);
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
