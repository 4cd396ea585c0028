#pragma once
// The world fixture with the map camera: a main camera on a 1000 x 2000 screen (aspect 0.5),
// the map's input surface on the lowest canvas and a HUD canvas above it with one button.
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/Triggerable.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIManager.h"
#include "game/world/WorldFixture.h"
#include "game/world/camera/MCamera.h"
#include "game/world/camera/WheelCatcher.h"

namespace camera_test {

class CameraTest : public world_test::WorldTest {
protected:
    CameraTest() { engine::Screen::SetSize(1000, 2000); }

    // Puts area i's lock sign at (10 i, 5).
    void PlaceLocks() {
        for (std::size_t i = 0; i < areas.size(); ++i)
            areas[i]->LockTransform->GetTransform().SetPosition({10.0f * float(i), 5, 0});
    }

    // The camera manager waits for the UI manager; this one has no windows or panels.
    void AddUiManager() {
        engine::SceneObject* root = engine::CreateCanvas("UI", 20);  // as the game scene has it
        root->AddComponent<engine::CanvasGroup>();
        quillon::UIManagerSettings settings;
        settings.UiConfig = std::make_shared<quillon::UIConfig>();
        settings.StartFaded = false;  // the boot would clear it; nothing here does
        root->AddComponent<quillon::UIManager>(settings);
    }

    tarnwick::MCamera* AddCamera(engine::Rect bounds = engine::Rect(-100, -100, 200, 200),
                                 bool withUi = true) {
        if (withUi) AddUiManager();
        auto* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        mainCamera = cameraObject->AddComponent<engine::Camera>();
        mainCamera->SetOrthographicSize(8);
        cameraObject->GetTransform().SetPosition({0, 0, -20});

        engine::SceneObject* inputCanvas = engine::CreateCanvas("MapInput", -100);
        surface = engine::CreateUIObject("MapSurface", inputCanvas);
        engine::RectTransform::Of(*surface).Stretch();
        surface->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
        surface->AddComponent<engine::EventTrigger>();
        auto* triggers = surface->AddComponent<quillon::Triggerable>();
        auto* wheel = surface->AddComponent<tarnwick::WheelCatcher>();

        // A HUD button in the lower-left corner of the design screen.
        engine::SceneObject* hud = engine::CreateCanvas("HUD", 0);
        engine::SceneObject* buttonObject = engine::CreateUIObject("Button", hud, {-260, -540}, {200, 200});
        buttonObject->AddComponent<engine::Image>();
        hudButton = buttonObject->AddComponent<engine::Button>();

        camera = AddManager<tarnwick::MCamera>("MCamera", [&](tarnwick::MCamera& c) {
            c._mainCamera = mainCamera;
            c._inputCatcher = triggers;
            c._wheelCatcher = wheel;
            c._cameraBoundsRect = bounds;
            if (world && world->CurrentContinent && !world->CurrentContinent->ChildRegions.empty())
                c.MyCRegion = world->CurrentContinent->ChildRegions.front();
            if (areaCount) c.AreaCount = areaCount;
        });
        Step(3);
        return Registered<tarnwick::MCamera>();
    }

    engine::Vector3 CameraAt() const { return mainCamera->GetTransform().Position(); }
    // The screen point of the HUD button's centre, and one on the bare map.
    // The canvas scales the 720-wide design by 1000 / 720: the button's centre (100, 180) in
    // design units is here.
    static engine::Vector2 OnButton() { return {100 * 1000.0f / 720, 180 * 1000.0f / 720}; }
    static engine::Vector2 OnMap() { return {500, 1200}; }

    std::function<int()> areaCount;
    engine::Camera* mainCamera = nullptr;
    engine::SceneObject* surface = nullptr;
    engine::Button* hudButton = nullptr;
    tarnwick::MCamera* camera = nullptr;
};

}  // namespace camera_test
