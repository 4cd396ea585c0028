#pragma once

namespace scenes {

// What a new player meets in the game scene: the first-run chat and the tutorial.
void BuildFirstRun();

}  // namespace scenes
