// The built game scene's map keeps the scene rules: one region with every area once, all in the
// locked look, a camera range for the home zoom, and the curves' ends; a broken one is named.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CCity.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"
#include "game/world/map/MapBuilder.h"
#include "game/world/map/SceneRules.h"
#include "support/EngineFixture.h"

namespace {

class SceneRulesTest : public testing_support::EngineTest {};

TEST_F(SceneRulesTest, TheRealMapBuildsIntoOneLockedRegionInsideTheCameraRange) {
    const std::filesystem::path assets = RICH_ASSET_DIR;
    const auto map = tarnwick::MapAsset::Load((assets / "map" / "map.json").string());
    const auto core = tarnwick::CoreConfig::Load(assets / "config" / "core.json");
    ASSERT_TRUE(map && core);
    tarnwick::CContinent* continent = tarnwick::BuildMap(
        *map, assets / "map", tarnwick::LoadMapPictures(assets), core->MapInactiveColors, 28);
    ASSERT_NE(continent, nullptr);
    const int areaCount = static_cast<int>(map->areas.size());
    EXPECT_EQ(tarnwick::ValidateBuiltMap(*continent, areaCount, core->MapInactiveColors),
              std::vector<std::string>{});
    EXPECT_EQ(tarnwick::ValidateCameraRange(*map, 5, 720.0f / 1280.0f), std::vector<std::string>{});
    EXPECT_EQ(tarnwick::ValidateWorldCurves(tarnwick::WorldCurves::Authored()), std::vector<std::string>{});
    // The region's order is the home province's, starting at home.
    EXPECT_EQ(continent->ChildRegions[0]->ChildAreas.front()->MyName, "北京");

    // A broken look, a doubled area and a curve that ends wrong are each named.
    tarnwick::CArea* first = continent->ChildRegions[0]->ChildAreas.front().Get();
    first->Cities.front()->GetSceneObject().SetActive(true);
    continent->ChildRegions[0]->ChildAreas.back() = first;
    const auto problems = tarnwick::ValidateBuiltMap(*continent, areaCount, core->MapInactiveColors);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "北京 shows a city while locked"), problems.end());
    EXPECT_NE(std::find(problems.begin(), problems.end(), "the region lists an area twice or a missing one"),
              problems.end());
    tarnwick::WorldCurves curves = tarnwick::WorldCurves::Authored();
    curves.mergeScale = engine::AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(tarnwick::ValidateWorldCurves(curves),
              std::vector<std::string>{"the merge scale curve does not end at 0.000000"});
    EXPECT_FALSE(tarnwick::ValidateCameraRange(*map, 40, 720.0f / 1280.0f).empty());
}

}  // namespace
