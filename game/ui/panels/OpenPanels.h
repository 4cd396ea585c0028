#pragma once
// Whether a panel is open over the main screen. Every panel, prompt and question lays a dimmed
// backdrop over the whole screen that takes the taps, so one is open exactly while such a
// backdrop shows: the map, the bars and the entry buttons never cover the screen.

namespace tarnwick {

bool AnyPanelOpen();

}  // namespace tarnwick
