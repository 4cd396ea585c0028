#pragma once
// The main camera over the map and the map camera that moves it: its bounds, zoom range and the
// map's input surface, a full-screen UI element beneath every other canvas, so the HUD and the
// panels take the presses that land on them.
namespace tarnwick {
struct MapAsset;
class CContinent;
class SceneLook;
}  // namespace tarnwick

namespace scenes {

// The camera clears to the look's fog colour when a look is given.
void BuildMapCamera(const tarnwick::MapAsset& map, tarnwick::CContinent* continent,
                    tarnwick::SceneLook* look);

}  // namespace scenes
