#pragma once
// The rules the map data must keep for the world to work: checked on the real asset by the tests,
// so a regenerated or hand-edited map cannot break the cars, the camera or the unlock order.
#include <optional>
#include <string>
#include <vector>

#include "game/world/map/MapAsset.h"

namespace tarnwick {

// The car's road buffer holds 128 points and a road takes five per unit, so a link must stay
// under 25.5 units; the margin keeps the growth step's overshoot inside it too.
inline constexpr float MaxRoadLength = 25.0f;
// Below this a road would have no segment to draw.
inline constexpr float MinRoadLength = 0.2f;

// Every broken rule as one line naming the area, city or list; empty when the map is sound.
std::vector<std::string> ValidateMap(const MapAsset& map, int provinceCount);

// The map as the game takes it: loaded and validated. A map that does not load or breaks a rule
// is refused: every problem logged with the file, the file reported as damaged, nothing answered.
std::optional<MapAsset> LoadValidatedMap(const std::string& path, int provinceCount);

}  // namespace tarnwick
