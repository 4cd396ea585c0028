#pragma once
// The main screen's money layer on the canvas: the top bar (balance, income per second, cars,
// opened areas, level, the settings button), the bottom bar with the four purchases, the tip
// banners and coin bursts, the coins a tap throws, the hint overlays and the settings panel.
#include <filesystem>

namespace tarnwick {

void BuildBars(const std::filesystem::path& assetDir);

}  // namespace tarnwick
