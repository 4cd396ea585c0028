#pragma once
// The wealth ranking on the main screen: its panel with the national and the province tab and
// its entry button; the champions' avatars go onto the map's region.
#include <filesystem>

#include "features/ranking/RankingManager.h"

namespace features {

features::RankingManager* BuildRanking(const std::filesystem::path& assetDir);

}  // namespace features
