#pragma once
// The money layer's shops and reward panels on the main screen: the tap upgrade, income items,
// employees, corporate assets, the ad gift (each opened from the entry column) and the offline
// income offer, which opens by itself on return after time away.
#include <filesystem>

namespace tarnwick {

class RewardPanel;
class TasksPanel;

// The shop panels other features grant through.
struct ShopPanels {
    RewardPanel* gift = nullptr;
    TasksPanel* assets = nullptr;
};

ShopPanels BuildShops(const std::filesystem::path& assetDir);

}  // namespace tarnwick
