#pragma once
// The rules the built game scene keeps beyond the map data: one continent with one region
// holding every area once, every area authored in its locked look, a camera range that covers
// the map at the home zoom, and the curves' ends. Each broken rule is one line.
#include <string>
#include <vector>

#include "game/app/configs/CoreConfig.h"
#include "game/world/WorldCurves.h"
#include "game/world/map/MapAsset.h"

namespace tarnwick {

class CContinent;

std::vector<std::string> ValidateBuiltMap(const CContinent& continent, int areaCount,
                                          const AreaColors& lockedColors);
// The camera's bounds must hold the map and a view `orthographicSize` high at `aspect`.
std::vector<std::string> ValidateCameraRange(const MapAsset& map, float orthographicSize, float aspect);
std::vector<std::string> ValidateWorldCurves(const WorldCurves& curves);

}  // namespace tarnwick
