/*
 * Makes the recipes for the fleet's pooled objects: each template holds a name and a Build
 * closure, and no scene object exists until that closure runs. A built object comes back inactive,
 * with its parts wired into the fields of its CCar or CIncomeText, so its user has to activate it.
 * A car's two lines sit on child objects, while its sprite, trail and sparkle sit on the car
 * object itself.
 */
#include "game/world/FleetTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "game/app/palette/UiPalette.h"
#include "game/world/components/CCar.h"
#include "game/world/components/CIncomeText.h"
#include "game/world/components/CMergeable.h"

namespace tarnwick {

namespace {
engine::SceneObject* CreateChild(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetParent(parent);
    return object;
}

// Each line gets a child of its own, so one car can carry a road and a dash with separate sorting
// orders.
engine::LineRenderer* AddLine(engine::SceneObject* car, const std::string& name, int order) {
    engine::SceneObject* object = CreateChild(name, car);
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->SetSortingOrder(order);
    return line;
}
}  // namespace

ObjectTemplatePtr MakeCarTemplate(std::shared_ptr<engine::Texture> dot) {
    auto made = std::make_shared<ObjectTemplate>();
    made->Name = "Car";
    // The texture pointer is captured by value, so the template keeps the texture alive for cars
    // built later.
    made->Build = [dot]() {
        engine::SceneObject* object = engine::SceneObject::Create("Car");
        object->SetActive(false);
        auto* car = object->AddComponent<CCar>();
        object->AddComponent<CMergeable>()->Disable();  // enabled while the car drives
        car->CarTrans = object;
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetSortingOrder(FleetLayers::Car);
        car->CarRenderer = sprite;

        engine::LineRenderer* road = AddLine(object, "Road", FleetLayers::Road);
        road->SetColors(PaletteColour("road_edge"), PaletteColour("road_centre"));
        road->SetWidth(0.2f, 0.2f);
        car->RoadLine = road;
        engine::LineRenderer* dash = AddLine(object, "Dash", FleetLayers::Dash);
        dash->SetColors(PaletteColour("gold"), PaletteColour("gold"));
        // Either width stays below the road's 0.2, so the road shows on both sides: 0.055 each
        // beside the 0.09 dots.
        if (dot) {
            dash->SetTexture(dot);
            dash->SetTiling(0.16f, 0.6f);
            dash->SetWidth(0.09f, 0.09f);
        } else {
            dash->SetWidth(0.04f, 0.04f);
        }
        car->DashLine = dash;

        auto* trail = object->AddComponent<engine::TrailRenderer>();
        trail->SetTime(0.35f);
        trail->SetWidth(0.16f, 0.0f);
        trail->SetColors(PaletteColour("trail_head"), PaletteColour("trail_tail"));
        trail->SetSortingOrder(FleetLayers::Trail);
        // Emission starts off, so placing a car draws no streak until other code switches the
        // trail on.
        trail->SetEmitting(false);
        car->Trail = trail;

        auto* sparkle = object->AddComponent<engine::ParticleSystem>();
        // With no start on awake, no looping and a rate of 0, the system emits nothing by itself;
        // a merge has to trigger it.
        sparkle->playOnAwake = false;
        sparkle->looping = false;
        sparkle->rateOverTime = 0;
        sparkle->startSpeed = 0;
        sparkle->startSize = 0.3f;
        sparkle->startLifetimeMin = sparkle->startLifetimeMax = 0.45f;
        sparkle->startColor = PaletteColour("sparkle");
        sparkle->maxParticles = 4;
        sparkle->sortingOrder = FleetLayers::Sparkle;
        car->MergePS = sparkle;
        return object;
    };
    return made;
}

ObjectTemplatePtr MakeIncomeTextTemplate(const std::string& name) {
    auto made = std::make_shared<ObjectTemplate>();
    made->Name = name;
    // The name is copied into the closure, because the caller's string may be gone by the time
    // Build runs.
    made->Build = [name]() {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* text = object->AddComponent<engine::WorldText>();
        text->SetHeight(0.34f);
        text->SetColor(PaletteColour("ui_money"));
        text->SetShadowColor(PaletteColour("ui_shade"));
        text->SetSortingOrder(FleetLayers::IncomeText);
        auto* label = object->AddComponent<CIncomeText>();
        label->Trans = object;
        label->Label = text;
        return object;
    };
    return made;
}

}  // namespace tarnwick
