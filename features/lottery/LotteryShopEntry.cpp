/*
 * Builds the shop once at installation and adds a main-screen entry that opens it with a click
 * sound. Each click reuses that same panel, and opening it refreshes the prices.
 */
#include "features/lottery/LotteryShopEntry.h"

#include "engine/core/Ref.h"
#include "features/lottery/LotteryPanel.h"
#include "features/lottery/LotteryShop.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/EntryColumn.h"

namespace features {

using tarnwick::AddEntryButton;

void InstallLotteryShop(const features::MainScreenServices& services) {
    const std::filesystem::path& assetDir = services.assetDir;
    engine::Ref<features::LotteryPanel> shop(features::BuildLotteryShop(assetDir));
    AddEntryButton("LotteryEntry", "刮刮乐", (assetDir / "lottery" / "lottery_icon.png").string(), [shop] {
        features::LotteryPanel* panel = shop.Get();
        // The entry keeps a Ref, and if it is empty the click does nothing.
        if (!panel) return;
        panel->PlaySound(tarnwick::SoundManager::Click);
        panel->OpenOrHideMyPanel(true);
    });
}

}  // namespace features
