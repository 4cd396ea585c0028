#pragma once
// What a press on the map pays: the tap income throws its coins from the press, and the first
// tap hint, while it shows, goes. The map camera (below the money layer) calls it on each press,
// after its own speed boost.

namespace tarnwick {

class MCamera;

void ConnectMapPress(MCamera& camera);

}  // namespace tarnwick
