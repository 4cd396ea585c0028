#pragma once
// The wheel of fortune on the main screen: its panel and its entry button.
#include "features/common/MainScreenServices.h"
#include "features/wheel/TurntablePanel.h"

namespace features {

// Builds the hidden panel and its entry; it pays and grants through the services' links.
features::TurntablePanel* InstallWheel(const features::MainScreenServices& services);

}  // namespace features
