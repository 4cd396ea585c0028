#include "scenes/main/MapCameraScene.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/Triggerable.h"
#include "game/app/palette/UiPalette.h"
#include "game/app/schemes/SceneLook.h"
#include "game/economy/bars/MapPress.h"
#include "game/world/camera/MCamera.h"
#include "game/world/camera/WheelCatcher.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"
#include "game/world/map/MapAsset.h"

namespace scenes {

using tarnwick::PaletteColour;

namespace {
// Below the backdrop and every window's canvas.
constexpr int MapInputSortingOrder = -100;
// The closest and the farthest view a pinch may reach (half the view's height in world units):
// a few cities at the closest, most of the country at the farthest.
constexpr float ClosestView = 2.5f;
constexpr float FarthestView = 12;

engine::Camera* BuildMainCamera(const tarnwick::MapAsset& map) {
    engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(FarthestView);
    camera->SetBackgroundColor(PaletteColour("sea"));  // the palette's sea
    // The start glide flies in from the whole country to the last opened area.
    const engine::Vector2 centre = map.cameraBounds.Center();
    object->GetTransform().SetPosition({centre.x, centre.y, -20});
    return camera;
}

engine::SceneObject* BuildInputSurface() {
    engine::SceneObject* canvas = engine::CreateCanvas("MapInput", MapInputSortingOrder);
    engine::SceneObject* surface = engine::CreateUIObject("MapSurface", canvas);
    engine::RectTransform::Of(*surface).Stretch();
    // Invisible, but a raycast target: it is what a press on the bare map hits.
    surface->AddComponent<engine::Image>()->SetColor(PaletteColour("ui_clear"));
    surface->AddComponent<engine::EventTrigger>();
    return surface;
}
}  // namespace

void BuildMapCamera(const tarnwick::MapAsset& map, tarnwick::CContinent* continent,
                    tarnwick::SceneLook* look) {
    engine::Camera* camera = BuildMainCamera(map);
    if (look) look->SetBackgroundCamera(camera);
    engine::SceneObject* surface = BuildInputSurface();
    auto* triggers = surface->AddComponent<quillon::Triggerable>();
    auto* wheel = surface->AddComponent<tarnwick::WheelCatcher>();

    engine::SceneObject* object = engine::SceneObject::Create("MCamera");
    object->SetActive(false);
    auto* manager = object->AddComponent<tarnwick::MCamera>();
    tarnwick::ConnectMapPress(*manager);
    manager->_mainCamera = camera;
    manager->_inputCatcher = triggers;
    manager->_wheelCatcher = wheel;
    manager->_cameraBoundsRect = map.cameraBounds;
    manager->_minMaxZoomSize = {ClosestView, FarthestView};
    if (continent && !continent->ChildRegions.empty()) manager->MyCRegion = continent->ChildRegions.front();
    object->SetActive(true);
}

}  // namespace scenes
