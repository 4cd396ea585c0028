#pragma once
// The four card templates of the shop. Each build makes one card: assembled while inactive and
// activated at the end, so the card's creation step finds its cover, labels and buttons. Texts
// and layout are the cards' own; prize lists and line counts come from the shop's data.
#include <filesystem>

#include "features/lottery/LotteryConfig.h"
#include "game/app/pool/ObjectTemplate.h"

namespace features {

// Kind 1 to 4; null for any other kind.
tarnwick::ObjectTemplatePtr MakeLotteryCardTemplate(int kind, const LotteryCardConfig& config,
                                                    const std::filesystem::path& assetDir);

// Card names as the shop and the cards show them.
const char* LotteryCardName(int kind);

}  // namespace features
