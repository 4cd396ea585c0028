#pragma once
// The developer's tools on the main screen: an entry that opens the car statistics, a button
// that adds money and the platform check. They exist only in a debug build or when the
// deployment setting "dev.tools" is "1"; a player's release build never shows them.
#include "features/common/MainScreenServices.h"

namespace features {

bool DebugToolsEnabled();
void InstallDebugTools(const features::MainScreenServices& services);

}  // namespace features
