/*
 * Loads the core configuration and the map, builds the map for the stored home province and sets
 * up what runs on it: the camera, the world manager, the view systems and the car fleet with its
 * controller. The map comes first because the camera and the world manager take the continent it
 * returns. The objects created here are filled and connected while inactive, then activated.
 */
#include "scenes/main/WorldScene.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/app/configs/CoreConfig.h"
#include "game/app/managers/MWorld.h"
#include "game/app/schemes/SceneLook.h"
#include "game/economy/firstrun/ProvinceTable.h"
#include "game/economy/income/FleetIncome.h"
#include "game/economy/income/MyCarController.h"
#include "game/economy/moneytext/ConnectMoneyText.h"
#include "game/world/FleetTemplates.h"
#include "game/world/WorldCurves.h"
#include "game/world/camera/HomeProvince.h"
#include "game/world/components/CContinent.h"
#include "game/world/map/MapAsset.h"
#include "game/world/map/MapBuilder.h"
#include "game/world/map/MapValidator.h"
#include "game/world/systems/ESAreaView.h"
#include "game/world/systems/ESCarBehaviour.h"
#include "game/world/systems/ESCarMerge.h"
#include "game/world/systems/ESCityView.h"
#include "game/world/systems/ESIncomeTextBehaviour.h"
#include "game/world/systems/ESRegionBehaviour.h"
#include "scenes/main/MapCameraScene.h"

namespace scenes {

namespace {
std::vector<engine::SpritePtr> LoadCarSprites(const std::filesystem::path& assetDir,
                                              const tarnwick::CoreConfig& core) {
    std::vector<engine::SpritePtr> sprites;
    // Each configured path adds exactly one entry, null if its texture fails to load, so positions
    // in the result match those in the configuration. With three paths and a failing second one,
    // the list is sprite, null, sprite.
    for (const std::string& path : core.CarGradeSprites) {
        auto texture = engine::Texture::Load(assetDir / path);
        sprites.push_back(texture ? engine::Sprite::Create(
                                        texture,
                                        engine::Rect(0, 0, float(texture->Width()), float(texture->Height())),
                                        {0.5f, 0.5f}, tarnwick::CarPixelsPerUnit)
                                  : nullptr);
    }
    return sprites;
}
}  // namespace

void BuildWorld(const std::filesystem::path& assetDir, tarnwick::SceneLook* look) {
    const auto core = tarnwick::CoreConfig::Load(assetDir / "config" / "core.json");
    const auto map =
        tarnwick::LoadValidatedMap((assetDir / "map" / "map.json").string(), tarnwick::ProvinceTable::Count);
    // Checked before anything is created, so a failure leaves no half-built world, and the code
    // below can dereference both without further tests.
    if (!core || !map) {
        engine::Log::Error("The game scene has no map: its map or core configuration is missing");
        return;
    }
    const int home = tarnwick::HomeProvince::Stored();
    tarnwick::CContinent* continent = tarnwick::BuildMap(
        *map, assetDir / "map", tarnwick::LoadMapPictures(assetDir), core->MapInactiveColors, home);
    BuildMapCamera(*map, continent, look);
    // One set of curves feeds the world, the systems and the fleet, so all their animation shapes
    // come from the same place.
    const tarnwick::WorldCurves curves = tarnwick::WorldCurves::Authored();

    engine::SceneObject* worldObject = engine::SceneObject::Create("World");
    worldObject->SetActive(false);
    auto* world = worldObject->AddComponent<tarnwick::MWorld>();
    world->CurrentContinent = continent;
    world->_tapBoostCurve = curves.tapBoost;
    // Connected before the activation below, so the link to the income is there when the world
    // manager goes live.
    tarnwick::ConnectSpeedBoostToIncome(*world);
    worldObject->SetActive(true);

    engine::SceneObject* systems = engine::SceneObject::Create("World Systems");
    systems->SetActive(false);
    // The look may be null, and the area view then gets no ground material. Otherwise it gets the
    // look's own entry, the one BuildSceneLook stored.
    systems->AddComponent<tarnwick::ESAreaView>()->_groundMaterial =
        look ? look->Material(tarnwick::SceneLook::MapGround) : nullptr;
    systems->AddComponent<tarnwick::ESRegionBehaviour>();
    auto* cityView = systems->AddComponent<tarnwick::ESCityView>();
    cityView->_sizeXCurve = curves.citySizeX;
    cityView->_sizeYCurve = curves.citySizeY;
    // The city view keeps two pairs of size curves: the pair above, and this one for when
    // something is received.
    cityView->_sizeXCurveOnReceived = curves.cityCoinX;
    cityView->_sizeYCurveOnReceived = curves.cityCoinY;
    auto* merge = systems->AddComponent<tarnwick::ESCarMerge>();
    merge->_movementAndRotationCurve = curves.mergeMovement;
    merge->_scaleCurve = curves.mergeScale;
    auto* incomeLabels = systems->AddComponent<tarnwick::ESIncomeTextBehaviour>();
    incomeLabels->_scaleCurve = curves.incomeTextScale;
    tarnwick::ConnectMoneyText(*incomeLabels);
    systems->SetActive(true);

    engine::SceneObject* fleetObject = engine::SceneObject::Create("Cars");
    fleetObject->SetActive(false);
    auto* fleet = fleetObject->AddComponent<tarnwick::ESCarBehaviour>();
    fleet->_carPrefab = tarnwick::MakeCarTemplate(engine::Texture::Load(assetDir / "sprites" / "dot.png"));
    fleet->_incomeTextPrefab = tarnwick::MakeIncomeTextTemplate(core->IncomeTextPrefab);
    // The order of the configured paths carries over to the fleet, including null entries for
    // pictures that did not load.
    fleet->_gradeSprites = LoadCarSprites(assetDir, *core);
    fleet->_dotsFadeCurve = curves.dotsFade;
    fleet->mySpeednums->nums = 1;
    tarnwick::ConnectFleetToIncome(*fleet);
    engine::SceneObject* controllerObject = engine::SceneObject::Create("MyCarController");
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<tarnwick::MyCarController>();
    // The controller keeps a pointer to the fleet, so the fleet is created first and is also
    // activated first; the controller then starts with its target already live.
    controller->MyCarBehaviour = fleet;
    fleetObject->SetActive(true);
    controllerObject->SetActive(true);
}

}  // namespace scenes
