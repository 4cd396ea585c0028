#pragma once
// Turns the map asset into the scene's map: one continent, one region holding every area in the
// unlock order of a home province, each area with its fill and border pictures, cities with
// buildings, and the lock sign, all in the locked look (the area view reacts only to changes).
#include <filesystem>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/app/configs/CoreConfig.h"
#include "game/world/map/MapAsset.h"

namespace tarnwick {

class CContinent;

struct MapPictures {
    std::vector<engine::SpritePtr> buildings;  // by variant
    engine::SpritePtr lock;
};

// Sorting orders of the map's layers, lowest first.
struct MapLayers {
    static constexpr int Fill = -3000;
    static constexpr int Building = 20;
    static constexpr int Lock = 30;
    static constexpr int Champion = 25;
};

// The pictures of assets/sprites the map draws; missing ones are logged and left out.
MapPictures LoadMapPictures(const std::filesystem::path& assetDir);

// Builds the map under a new root object; `homeProvince` picks the region's unlock order.
// Null (logged) when the asset has no entry for that province.
CContinent* BuildMap(const MapAsset& map, const std::filesystem::path& mapDir, const MapPictures& pictures,
                     const AreaColors& lockedColors, int homeProvince);

}  // namespace tarnwick
