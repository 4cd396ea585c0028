#pragma once
// The scratch-card shop in the main scene, opened from its round entry button.
#include "features/common/MainScreenServices.h"

namespace features {

void InstallLotteryShop(const features::MainScreenServices& services);

}  // namespace features
