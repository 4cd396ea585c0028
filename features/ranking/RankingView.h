#pragma once
// The wealth ranking on the main screen: its panel with the national and the province tab and
// its entry button; the champions' avatars go onto the map's region.
#include "features/common/MainScreenServices.h"
#include "features/ranking/RankingManager.h"

namespace features {

features::RankingManager* InstallRanking(const features::MainScreenServices& services);

}  // namespace features
