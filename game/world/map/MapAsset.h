#pragma once
// The map of China as authored in assets/map/map.json: its areas (one per province), their
// cities and the city links the cars drive along, and for every province index the order in
// which the areas open when that province is home. The scene assembly turns it into the
// continent, region, area and city components.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace tarnwick {

struct MapCityRef {
    int area = 0;
    int city = 0;
    bool operator==(const MapCityRef&) const = default;
};

struct MapCity {
    std::string name;
    engine::Vector2 position;
    int building = 0;                               // the building picture's variant
    std::vector<MapCityRef> links;                  // the neighbouring cities, both ways
    std::vector<engine::Vector2> roadCurveOffsets;  // unit directions that bend the roads
};

struct MapArea {
    int index = 0;
    std::string name;
    int colorPaletteNumber = 0;
    engine::Vector2 lock;  // the lock sign, where the camera glides to
    engine::Rect bounds;   // the outline's extent
    std::vector<int> neighbours;
    std::string fillPicture;  // relative to the map folder; white, tinted at run time
    std::string borderPicture;
    engine::Vector2 pictureOrigin;  // world position of the pictures' lower-left corner
    engine::Vector2 pictureSize;    // their size in world units
    std::vector<MapCity> cities;
};

struct MapUnlockOrder {
    std::string names;            // the home province's name
    std::vector<int> childAreas;  // area indices in unlock order
};

struct MapAsset {
    int pixelsPerUnit = 0;
    int paletteSize = 0;
    engine::Rect cameraBounds;
    std::vector<MapArea> areas;
    std::vector<MapUnlockOrder> chooseIt;  // one entry per province index

    const MapCity& City(MapCityRef ref) const { return areas.at(ref.area).cities.at(ref.city); }

    // Reads the asset; on a missing file or a malformed field it logs one error naming the file
    // and the field, and answers nothing.
    static std::optional<MapAsset> Load(const std::string& path);
};

}  // namespace tarnwick
