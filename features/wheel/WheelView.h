#pragma once
// The wheel of fortune on the main screen: its panel and its entry button.
#include <filesystem>

#include "features/wheel/TurntablePanel.h"

namespace features {

// Builds the hidden panel; the links to the gift and the secretaries stay empty until those
// panels exist.
features::TurntablePanel* BuildWheel(const std::filesystem::path& assetDir);

}  // namespace features
