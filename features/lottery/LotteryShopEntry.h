#pragma once
// The scratch-card shop in the main scene, opened from its round entry button.
#include <filesystem>

namespace scenes {

void BuildLotteryShop(const std::filesystem::path& assetDir);

}  // namespace scenes
