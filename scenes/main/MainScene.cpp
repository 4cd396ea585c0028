/*
 * Assembles the game scene in one fixed sequence, from the screen UI through the managers, money
 * layer and world to the installed features, with the boot object last. Later steps use what
 * earlier ones made: the look goes to both the managers and the world, the shops' panels back the
 * feature links, and several services are looked up among objects already in the scene. The
 * component groups built here are mostly filled on an inactive object and activated once their
 * fields are set, so keep that order when adding to them.
 */
#include "scenes/main/MainScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "features/common/MainScreenServices.h"
#include "features/debug/DebugToolsView.h"
#include "features/host/HostHooksView.h"
#include "features/lottery/LotteryShopEntry.h"
#include "features/ranking/RankingView.h"
#include "features/secretaries/SecretaryFeatures.h"
#include "features/signin/SignInView.h"
#include "features/wheel/WheelView.h"
#include "framework/core/managers/Operations.h"
#include "framework/core/network/MNetwork.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateCatalog.h"
#include "game/app/analytics/MAnalytics.h"
#include "game/app/analytics/Placeholders.h"
#include "game/app/configs/ColorSchemesConfig.h"
#include "game/app/configs/FeedbackConfigs.h"
#include "game/app/core/AppCore.h"
#include "game/app/core/AppParameters.h"
#include "game/app/managers/MColorSchemes.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MGame.h"
#include "game/app/managers/MPool.h"
#include "game/app/managers/MSound.h"
#include "game/app/managers/MVibrations.h"
#include "game/app/operations/AppOperations.h"
#include "game/economy/bars/BarsScene.h"
#include "game/economy/bars/BoostButtonsView.h"
#include "game/economy/bars/CoinEffect.h"
#include "game/economy/bars/ShowTips.h"
#include "game/economy/firstrun/GameInitController.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/shops/ShopsScene.h"
#include "game/economy/shops/TasksPanel.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/MotionTemplates.h"
#include "game/ui/hud/MainScreenLayout.h"
#include "game/world/components/CRegion.h"
#include "scenes/main/FirstRun.h"
#include "scenes/main/SceneLookScene.h"
#include "scenes/main/Tutorial.h"
#include "scenes/main/WorldScene.h"

namespace scenes {

namespace {
// Each loader's result is stored as it comes, with no check here. BuildSceneLook and BuildWorld
// read core.json again for themselves, so an edit to that file reaches the managers, the ground
// colour and the map alike.
tarnwick::MConfig::Assets LoadAssets(const std::filesystem::path& configDir) {
    tarnwick::MConfig::Assets assets;
    assets.devConfig = tarnwick::DevConfig::Load(configDir / "dev.json");
    assets.coreConfig = tarnwick::CoreConfig::Load(configDir / "core.json");
    assets.cameraConfig = tarnwick::CameraConfig::Load(configDir / "camera.json");
    assets.levelsConfig = tarnwick::LevelsConfig::Load(configDir / "levels.json");
    assets.curvesConfig = tarnwick::CurvesConfig::Load(configDir / "curves.json");
    return assets;
}

// Adds to an object that the caller still holds inactive, and leaves the activation to the caller.
// The sources, configurations and look set here are therefore in place before any of these
// components goes live.
void BuildFeedbackManagers(engine::SceneObject& managers, const std::filesystem::path& assetDir,
                           tarnwick::SceneLook* look) {
    const std::filesystem::path configDir = assetDir / "config";
    auto* sound = managers.AddComponent<tarnwick::MSound>();
    sound->SetSoundsConfig(tarnwick::SoundsConfig::Load(configDir / "sounds.json"), assetDir);
    // Music and effects get a source each, so the two can play and be adjusted independently.
    sound->_musicSource = managers.AddComponent<engine::AudioSource>();
    sound->_soundSource = managers.AddComponent<engine::AudioSource>();
    managers.AddComponent<tarnwick::MVibrations>()->_vibrationsConfig =
        tarnwick::VibrationsConfig::Load(configDir / "vibrations.json");
    auto* schemes = managers.AddComponent<tarnwick::MColorSchemes>();
    schemes->_schemesConfig = tarnwick::ColorSchemesConfig::Load(configDir / "color_schemes.json");
    // BuildWorld receives this same look for the map camera and the area view, so the schemes and
    // the map work on one shared object.
    schemes->_sceneLook = look;
}

// The money layer's components that need none of the game's windows: its sound player, the
// income per second and per tap (coins and labels come with the HUD) and the balance's saves.
void BuildMoneyLayer(const std::filesystem::path& assetDir) {
    engine::SceneObject* money = engine::SceneObject::Create("MoneyLayer");
    money->SetActive(false);
    auto* sound = money->AddComponent<tarnwick::SoundManager>();
    sound->SetConfig(tarnwick::MySoundConfig::Load(assetDir / "config" / "money_sounds.json"), assetDir);
    sound->MusicaudioSource = money->AddComponent<engine::AudioSource>();
    sound->SoundaudioSource = money->AddComponent<engine::AudioSource>();
    sound->SoundaudioSource->SetLoop(true);  // the wheel's sound repeats until it is stopped
    money->AddComponent<tarnwick::AddMoneyController>();
    money->AddComponent<tarnwick::ClickAddMoneyController>();
    money->AddComponent<tarnwick::GameInitController>();
    // Activation waits until the sound configuration and both audio sources are set.
    // BuildMainScene later fetches the tap controller and the sound manager through Instance(), so
    // this layer has to be built before the services are filled.
    money->SetActive(true);
}

// Returns the data manager because BuildMainScene passes it on to the features; the other managers
// are not handed back. The look must already exist, as it is wired into the colour schemes before
// the object is activated.
tarnwick::MData* BuildManagers(const std::filesystem::path& configDir, tarnwick::SceneLook* look) {
    engine::SceneObject* managers = engine::SceneObject::Create("Managers");
    managers->SetActive(false);
    managers->AddComponent<tarnwick::MConfig>()->SetAssets(LoadAssets(configDir));
    auto* data = managers->AddComponent<tarnwick::MData>();
    managers->AddComponent<tarnwick::MGame>();
    // The pool's instances wait, inactive, under their own object; nothing is warmed up yet.
    engine::SceneObject* pool = engine::SceneObject::Create("Pool");
    managers->AddComponent<tarnwick::MPool>()->_mainPool = pool->AddComponent<tarnwick::ObjectPool>();
    managers->AddComponent<quillon::MNetwork>();
    managers->AddComponent<tarnwick::MAnalytics>()->_logEnabled = false;
    managers->AddComponent<tarnwick::MAds>();
    managers->AddComponent<tarnwick::MNotifications>()->_notificationsConfig =
        tarnwick::NotificationsConfig::Load(configDir / "notifications.json");
    // The helper wants the asset folder and appends "config" itself, so the parent is taken:
    // "assets/config" gives "assets". A trailing separator on configDir would break this, since
    // the parent of "assets/config/" is "assets/config".
    BuildFeedbackManagers(*managers, configDir.parent_path(), look);
    managers->SetActive(true);
    return data;
}

void BuildOperations() {
    // The registry takes in the operations already on its object when it is created.
    engine::SceneObject* operations = engine::SceneObject::Create("Operations");
    operations->SetActive(false);
    operations->AddComponent<tarnwick::PreloadOperation>();
    operations->AddComponent<tarnwick::OnGameplayStartOperation>();
    operations->AddComponent<tarnwick::OnGameplayFinishOperation>();
    operations->AddComponent<tarnwick::ShowRateUsOperation>();
    operations->AddComponent<tarnwick::OnLevelLoadedOperation>();
    operations->AddComponent<tarnwick::OpenMainMenuOperation>();
    // Stays the last component added: an operation placed below this line would not yet be on the
    // object when the registry is created.
    operations->AddComponent<quillon::Operations>();
    operations->SetActive(true);
}

void BuildBoot() {
    engine::SceneObject* boot = engine::SceneObject::Create("AppCore");
    boot->SetActive(false);
    auto* parameters = boot->AddComponent<tarnwick::AppParameters>();
    parameters->_loadLevelInMenu = false;
    parameters->_disableMultitouch = false;  // the map camera zooms by pinching
    boot->AddComponent<tarnwick::AppCore>();
    boot->SetActive(true);
}

void BuildScreenUI(const std::filesystem::path& configDir) {
    quillon::UITemplateCatalog templates;
    // Both registrations must precede the load below, which is given the catalogue to work with:
    // the configuration refers to templates by name, "PTutorFinger" for one.
    tarnwick::ui::RegisterMotionTemplates(templates);
    RegisterTutorTemplates(templates, configDir.parent_path());
    quillon::UIManagerSettings settings;
    settings.UiConfig = quillon::UIConfig::Load((configDir / "game_ui.json").string(), templates);
    // Without a configuration neither the "UI" canvas nor its manager is created, yet
    // BuildMainScene carries on with the remaining steps.
    if (!settings.UiConfig) return;  // logged by the loader
    // The manager's windows and panels (the tutorial's finger among them) draw over the bars and
    // the entries, and under every modal panel.
    engine::SceneObject* canvas = engine::CreateCanvas("UI", tarnwick::kTutorialLayerOrder);
    canvas->AddComponent<engine::CanvasGroup>();
    canvas->AddComponent<quillon::UIManager>(settings);
}
// The gift and the corporate assets are the money layer's panels; the features grant through them.
void OfferShopLinks(features::FeatureLinks& links, const tarnwick::ShopPanels& shops) {
    // The links hold references instead of raw pointers and ask for the panel again at each call.
    // A link may therefore outlive its panel: the actions then do nothing, and the reward query
    // still returns a value.
    engine::Ref<tarnwick::RewardPanel> gift(shops.gift);
    engine::Ref<tarnwick::TasksPanel> assets(shops.assets);
    links.initData = [gift] {
        if (tarnwick::RewardPanel* p = gift.Get()) p->initData();
    };
    links.myRewardNum = [gift] {
        const tarnwick::RewardPanel* p = gift.Get();
        // With no gift panel the reward reads as zero, in the arbitrary-precision integer type
        // that GMP provides.
        return p ? p->myRewardNum : mpz_class(0);
    };
    links.SignGetIt = [assets](int n) {
        if (tarnwick::TasksPanel* p = assets.Get()) p->SignGetIt(n);
    };
    links.OpenOrHideMyTaskPanel = [assets] {
        // The link takes no argument and passes true each time, so a feature cannot request the
        // other state through it.
        if (tarnwick::TasksPanel* p = assets.Get()) p->OpenOrHideMyTaskPanel(true);
    };
}
}  // namespace

void BuildMainScene(engine::Scene&, const std::filesystem::path& assetDir) {
    const std::filesystem::path configDir = assetDir / "config";
    // Comes before BuildFirstRun, since the tutorial's finger and text panel are registered as
    // templates in here.
    BuildScreenUI(configDir);
    BuildOperations();
    // Before the managers: the colour schemes keep its look from start-up as the one to restore.
    tarnwick::SceneLook* look = BuildSceneLook(configDir);
    tarnwick::MData* data = BuildManagers(configDir, look);
    BuildMoneyLayer(assetDir);
    // The returned panels are kept until OfferShopLinks ties the feature links to them further
    // down.
    const tarnwick::ShopPanels shops = tarnwick::BuildShops(assetDir);
    BuildWorld(assetDir, look);
    tarnwick::BuildBars(assetDir);
    tarnwick::BuildBoostButtons(assetDir);
    // Has to follow BuildBars, because it searches the scene for the active bottom bar and takes
    // the tutorial's buttons from it.
    BuildFirstRun();

    // What the screen offers every feature it installs, once the money layer and the bars stand.
    features::MainScreenServices services;
    services.assetDir = assetDir;
    services.data = data;
    services.tap = tarnwick::ClickAddMoneyController::Instance();
    // The search covers active objects only and may find none; the result is passed on unchecked,
    // as is the region's below.
    services.coinEffect = engine::Engine::Current()->Scenes().FindFirstActiveOfType<tarnwick::CoinEffect>();
    services.showTips = tarnwick::ShowTips::Instance();
    services.sound = tarnwick::SoundManager::Instance();
    // When the map or the core configuration fails to load, BuildWorld returns before it builds a
    // continent, so there may be no region to find.
    services.region = engine::Engine::Current()->Scenes().FindFirstActiveOfType<tarnwick::CRegion>();
    // The links are filled before the first Install call, so a feature that uses them during its
    // own installation finds them set.
    OfferShopLinks(*services.links, shops);
    features::InstallSignIn(services);
    features::InstallWheel(services);
    features::InstallSecretaryFeatures(services);
    features::InstallRanking(services);
    features::InstallHostHooks(services);
    features::InstallDebugTools(services);
    features::InstallLotteryShop(services);
    // AppCore is activated only now, with the managers, operations, world and features already
    // built.
    BuildBoot();
}

}  // namespace scenes
