#pragma once
// Assembles the scratch-card shop: its canvas (above the main screen's entries), the panel with
// the four cards' pictures and buy buttons, the layer the bought cards open on, the coin burst
// and the card templates from assets/config/lottery.json. Hidden until opened.
#include <filesystem>

namespace features {

class LotteryPanel;

LotteryPanel* BuildLotteryShop(const std::filesystem::path& assetDir);

}  // namespace features
