#pragma once
// The scratch-card shop in the main scene, opened from its round entry button.
#include <filesystem>

namespace features {

void BuildLotteryShopEntry(const std::filesystem::path& assetDir);

}  // namespace features
