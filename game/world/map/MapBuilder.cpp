/*
 * Builds the map's scene objects in two passes: the first creates each area with its pictures,
 * lock sign and cities, and the second links the cities, because a link may point to a city of a
 * later area. Plain vectors indexed like the asset carry the created components from the first
 * pass to the second and also resolve the unlock orders. The root stays inactive until everything
 * is wired. LoadMapPictures supplies the building and lock sprites that all areas share, so it has
 * to run before BuildMap.
 */
#include "game/world/map/MapBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/world/ChooseArea.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CCity.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"
#include "game/world/systems/ESAreaView.h"

namespace tarnwick {

namespace {
engine::SceneObject* CreateChild(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetParent(parent);
    return object;
}

// Buildings and the lock are drawn this many picture pixels per world unit.
constexpr float BuildingPixelsPerUnit = 320;
constexpr float LockPixelsPerUnit = 200;
// The champion's avatar floats this high above the city, clear of its building.
constexpr float ChampionHeight = 0.55f;

// The pivot is a fraction of the picture's size: {0, 0} is the lower-left corner, {0.5, 0.5} the
// centre. At 320 pixels per unit a picture 160 pixels wide covers half a world unit.
engine::SpritePtr LoadWithPivot(const std::filesystem::path& file, engine::Vector2 pivot,
                                float pixelsPerUnit) {
    auto texture = engine::Texture::Load(file);
    if (!texture) return nullptr;  // logged by the loader
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())), pivot, pixelsPerUnit);
}

// A null sprite is handed on as it is. The object and its renderer exist either way, so callers
// can place them and keep references without a check.
engine::SpriteRenderer* AddPicture(engine::SceneObject* parent, const std::string& name,
                                   engine::SpritePtr sprite, engine::Color color, int order) {
    engine::SceneObject* object = CreateChild(name, parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

engine::Vector3 At(engine::Vector2 p) {
    return {p.x, p.y, 0};
}
}  // namespace

MapPictures LoadMapPictures(const std::filesystem::path& assetDir) {
    MapPictures pictures;
    // A picture that fails to load still takes its slot as null, so the position in the vector
    // stays equal to the variant number.
    for (int v = 0; v < 4; ++v)
        pictures.buildings.push_back(
            LoadWithPivot(assetDir / "sprites" / ("building_" + std::to_string(v) + ".png"), {0.5f, 0.08f},
                          BuildingPixelsPerUnit));
    pictures.lock = LoadWithPivot(assetDir / "sprites" / "lock.png", {0.5f, 0.5f}, LockPixelsPerUnit);
    return pictures;
}

CContinent* BuildMap(const MapAsset& map, const std::filesystem::path& mapDir, const MapPictures& pictures,
                     const AreaColors& lockedColors, int homeProvince) {
    // Checked before anything is created, so a refusal leaves no half-built root behind. It also
    // keeps the lookup of the home order at the end in range, as ChooseIt receives exactly one
    // entry for each entry of map.chooseIt.
    if (homeProvince < 0 || homeProvince >= static_cast<int>(map.chooseIt.size())) {
        engine::Log::Error("The map has no unlock order for province " + std::to_string(homeProvince));
        return nullptr;
    }
    engine::SceneObject* root = engine::SceneObject::Create("Map");
    root->SetActive(false);
    auto* continent = root->AddComponent<CContinent>();
    auto* chooseArea = root->AddComponent<ChooseArea>();
    engine::SceneObject* regionObject = CreateChild("Region", root);
    auto* region = regionObject->AddComponent<CRegion>();
    region->UniqueID = 0;
    region->MyChooseArea = chooseArea;
    continent->ChildRegions.emplace_back(region);

    // Both run parallel to map.areas: areas[a] and cities[a][c] are the components made from area
    // a and its city c. The index pairs in links and childAreas are resolved through them, so
    // nothing may be skipped in the loop below.
    std::vector<CArea*> areas;
    std::vector<std::vector<CCity*>> cities;
    for (const MapArea& data : map.areas) {
        engine::SceneObject* areaObject = CreateChild("Area " + data.name, regionObject);
        auto* area = areaObject->AddComponent<CArea>();
        area->MyName = data.name;
        area->ColorPaletteNumber = data.colorPaletteNumber;
        // A scale of zero or less falls back to 48, so the sprites are not created with an
        // unusable pixel density.
        const float ppu = float(map.pixelsPerUnit > 0 ? map.pixelsPerUnit : 48);
        area->StateSprite =
            AddPicture(areaObject, "Fill", LoadWithPivot(mapDir / data.fillPicture, {0, 0}, ppu),
                       lockedColors.StateColor, MapLayers::Fill);
        area->StateBorderSprite =
            AddPicture(areaObject, "Border", LoadWithPivot(mapDir / data.borderPicture, {0, 0}, ppu),
                       lockedColors.BorderColor, ESAreaView::LockedBorderOrder);
        // Both pictures have their pivot in the lower-left corner, so setting the same origin on
        // each lines the border up with the fill.
        area->StateSprite->GetSceneObject().GetTransform().SetPosition(At(data.pictureOrigin));
        area->StateBorderSprite->GetSceneObject().GetTransform().SetPosition(At(data.pictureOrigin));
        engine::SpriteRenderer* lock =
            AddPicture(areaObject, "Lock", pictures.lock, engine::Color::White(), MapLayers::Lock);
        lock->GetSceneObject().GetTransform().SetPosition(At(data.lock));
        area->LockTransform = &lock->GetSceneObject();

        std::vector<CCity*> areaCities;
        for (const MapCity& c : data.cities) {
            engine::SceneObject* cityObject = CreateChild("City " + c.name, areaObject);
            cityObject->GetTransform().SetPosition(At(c.position));
            auto* city = cityObject->AddComponent<CCity>();
            city->RoadCurveOffsets = c.roadCurveOffsets;
            // Wraps a variant past the last picture: with 4 pictures, building 6 uses picture 2.
            // The max with 1 prevents a modulo by zero for an empty list; the variant is then 0,
            // fails the size test below, and the city gets no building sprite.
            const std::size_t variant =
                static_cast<std::size_t>(c.building) % std::max<std::size_t>(pictures.buildings.size(), 1);
            engine::SpritePtr building =
                variant < pictures.buildings.size() ? pictures.buildings[variant] : nullptr;
            city->BuildingRenderer =
                AddPicture(cityObject, "Building", building, engine::Color::White(), MapLayers::Building);
            city->BuildingRendererParent = &city->BuildingRenderer->GetSceneObject();
            city->Show =
                AddPicture(cityObject, "Champion", nullptr, engine::Color::White(), MapLayers::Champion);
            // Local to the city, unlike the world positions set above, so the height counts from
            // wherever the city stands.
            city->Show->GetSceneObject().GetTransform().SetLocalPosition({0, ChampionHeight, 0});
            cityObject->SetActive(false);  // a locked area shows no cities
            area->Cities.emplace_back(city);
            areaCities.push_back(city);
        }
        areas.push_back(area);
        cities.push_back(std::move(areaCities));
    }
    // Runs once all cities exist. A link whose area or city index is out of range is dropped
    // without a message, so the neighbour list may be shorter than the authored one.
    for (std::size_t a = 0; a < map.areas.size(); ++a)
        for (std::size_t c = 0; c < map.areas[a].cities.size(); ++c)
            for (const MapCityRef& link : map.areas[a].cities[c].links)
                if (link.area >= 0 && link.area < static_cast<int>(cities.size()) && link.city >= 0 &&
                    link.city < static_cast<int>(cities[static_cast<std::size_t>(link.area)].size()))
                    cities[a][c]->NeighbourCities.emplace_back(
                        cities[static_cast<std::size_t>(link.area)][static_cast<std::size_t>(link.city)]);

    // Indices out of range are left out of an entry, but the entry itself is kept, so position p
    // in ChooseIt still belongs to province p.
    for (const MapUnlockOrder& order : map.chooseIt) {
        ChooseArea::MyCAreas entry;
        entry.Names = order.names;
        for (int a : order.childAreas)
            if (a >= 0 && a < static_cast<int>(areas.size()))
                entry.ChildAreas.emplace_back(areas[static_cast<std::size_t>(a)]);
        chooseArea->ChooseIt.push_back(std::move(entry));
    }
    // ESAreaView opens areas by counting along this list, so its order is the unlock order seen in
    // the game.
    region->ChildAreas = chooseArea->ChooseIt[static_cast<std::size_t>(homeProvince)].ChildAreas;
    root->SetActive(true);
    return continent;
}

}  // namespace tarnwick
