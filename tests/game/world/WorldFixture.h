/*
 * Sets up a world in stages for tests to step through frame by frame. MakeContinent builds the map
 * and fills areas, Boot hands that map to the world manager and fills data and world, and AddFleet
 * then adds the cars' system with its controller. Anything a test wants loaded from the save goes
 * into the store before Boot. The slot helpers read through data, so they need Boot to have run.
 */
#pragma once
// A game engine with the configuration, save data, pool and world managers, and a small map
// built by hand: regions of given sizes, each area with two linked cities one unit apart.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/ecs/EcsWorld.h"
#include "game/GameFixture.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MPool.h"
#include "game/app/managers/MWorld.h"
#include "game/app/pool/ObjectPool.h"
#include "game/economy/income/FleetIncome.h"
#include "game/economy/income/MyCarController.h"
#include "game/world/FleetTemplates.h"
#include "game/world/WorldCurves.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CCity.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"
#include "game/world/systems/ESCarBehaviour.h"
#include "game/world/systems/ESCarMerge.h"

namespace world_test {

// The pointers below start null and are set by Boot or AddFleet, so a test must call these before
// using them.
class WorldTest : public game_test::GameTest {
protected:
    WorldTest() { quillon::EcsWorld::Instance(); }

    // A continent of regions holding `sizes[i]` areas each; every area has two cities.
    tarnwick::CContinent* MakeContinent(const std::vector<int>& sizes) {
        auto* root = engine::SceneObject::Create("Map");
        auto* continent = root->AddComponent<tarnwick::CContinent>();
        float x = 0;
        // x is not reset between regions, so areas never overlap. With sizes {3, 4} the first
        // region's cities stand at 0 and 1, 3 and 4, 6 and 7, and the second region starts at 9.
        for (std::size_t r = 0; r < sizes.size(); ++r) {
            auto* regionObject = engine::SceneObject::Create("Region" + std::to_string(r));
            auto* region = regionObject->AddComponent<tarnwick::CRegion>();
            continent->ChildRegions.emplace_back(region);
            for (int a = 0; a < sizes[r]; ++a) {
                // The number is taken before the push below, so it equals the area's index in
                // areas and runs on across regions: with {3, 4} the second region starts at Area3.
                auto* areaObject = engine::SceneObject::Create("Area" + std::to_string(areas.size()));
                auto* area = areaObject->AddComponent<tarnwick::CArea>();
                area->ColorPaletteNumber = 0;
                auto* fill = engine::SceneObject::Create("Fill")->AddComponent<engine::SpriteRenderer>();
                auto* border = engine::SceneObject::Create("Border")->AddComponent<engine::SpriteRenderer>();
                area->StateSprite = fill;
                area->StateBorderSprite = border;
                auto* lock = engine::SceneObject::Create("Lock");
                area->LockTransform = lock;
                tarnwick::CCity* first = AddCity(*area, {x, 0, 0});
                tarnwick::CCity* second = AddCity(*area, {x + 1, 0, 0});
                Link(first, second);
                x += 3;
                region->ChildAreas.emplace_back(area);
                areas.push_back(area);
            }
        }
        return continent;
    }
    // Adds the city to the area but leaves it without neighbours; the caller links it.
    tarnwick::CCity* AddCity(tarnwick::CArea& area, engine::Vector3 at) {
        auto* object = engine::SceneObject::Create("City");
        object->GetTransform().SetPosition(at);
        auto* city = object->AddComponent<tarnwick::CCity>();
        city->RoadCurveOffsets = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        auto* building = engine::SceneObject::Create("Building");
        city->BuildingRendererParent = building;
        area.Cities.emplace_back(city);
        return city;
    }
    // Records the link on both sides. Nothing checks for duplicates, so linking a pair twice lists
    // each neighbour twice.
    static void Link(tarnwick::CCity* a, tarnwick::CCity* b) {
        a->NeighbourCities.emplace_back(b);
        b->NeighbourCities.emplace_back(a);
    }

    // Writes slot grades to the store before the save data loads.
    void PrepareSlots(const std::vector<int>& grades) {
        // Slots past the end of the list are left unwritten.
        for (std::size_t i = 0; i < grades.size(); ++i)
            store->SetInt(tarnwick::MData::CarSlotKey(static_cast<int>(i)), grades[i]);
    }

    // Config, save data, pool and world, registered.
    tarnwick::MWorld* Boot(tarnwick::CContinent* continent,
                           tarnwick::MConfig::Assets assets = game_test::AuthoredAssets()) {
        AddConfig(std::move(assets));
        data = AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
        auto* poolHolder = engine::SceneObject::Create("PoolHolder");
        auto* objectPool = poolHolder->AddComponent<tarnwick::ObjectPool>();
        AddManager<tarnwick::MPool>("MPool", [&](tarnwick::MPool& m) { m._mainPool = objectPool; });
        world = AddManager<tarnwick::MWorld>("MWorld", [&](tarnwick::MWorld& w) {
            w.CurrentContinent = continent;
            w._tapBoostCurve = tarnwick::WorldCurves::Authored().tapBoost;
            tarnwick::ConnectSpeedBoostToIncome(w);
        });
        Step(4);
        // Asks the registry instead of returning the member, so a world that has not registered
        // within the four frames comes back as null, which tests assert on.
        return Registered<tarnwick::MWorld>();
    }

    // The fleet system and the car controller, as the scene sets them up.
    // `running` false leaves the fleet's object inactive: its shared trip time without cars.
    tarnwick::ESCarBehaviour* AddFleet(bool running = true) {
        auto* object = engine::SceneObject::Create("Cars");
        // Kept inactive until the fields are filled and the controller has its fleet.
        object->SetActive(false);
        fleet = object->AddComponent<tarnwick::ESCarBehaviour>();
        fleet->_carPrefab = tarnwick::MakeCarTemplate(nullptr);
        fleet->_incomeTextPrefab = tarnwick::MakeIncomeTextTemplate("IncomeText");
        fleet->_dotsFadeCurve = tarnwick::WorldCurves::Authored().dotsFade;
        fleet->mySpeednums->nums = 1;
        tarnwick::ConnectFleetToIncome(*fleet);
        auto* controllerObject = engine::SceneObject::Create("MyCarController");
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<tarnwick::MyCarController>();
        controller->MyCarBehaviour = fleet;
        object->SetActive(running);
        controllerObject->SetActive(true);
        return fleet;
    }
    int Slot(int i) const { return data->CarLevels[static_cast<std::size_t>(i)]->Value(); }
    // Assigns to the value the slot points at and leaves the pointer itself in place. The index is
    // unchecked here and in Slot.
    void SetSlot(int i, int grade) { *data->CarLevels[static_cast<std::size_t>(i)] = grade; }
    // Steps `seconds` of 1/60 s frames.
    void Run(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // In creation order across regions, so with {2, 3} index 3 is the second region's second area.
    std::vector<tarnwick::CArea*> areas;
    tarnwick::MData* data = nullptr;
    tarnwick::MWorld* world = nullptr;
    tarnwick::ESCarBehaviour* fleet = nullptr;
    tarnwick::MyCarController* controller = nullptr;
};

}  // namespace world_test
