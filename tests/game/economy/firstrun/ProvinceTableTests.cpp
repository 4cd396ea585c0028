// The province table against the authored map: every index names the same province in both, so
// a decided index opens that province's map.
#include "game/economy/firstrun/ProvinceTable.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/world/map/MapAsset.h"

namespace {

using tarnwick::ProvinceTable;

TEST(ProvinceTableTest, NamesAndIndices) {
    const auto names = ProvinceTable::Split();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(ProvinceTable::Count));
    const auto byName = ProvinceTable::IndexByName();
    EXPECT_EQ(byName.size(), names.size());  // no name twice
    EXPECT_EQ(byName.at("河北"), 0);
    EXPECT_EQ(byName.at("广东"), 14);
    EXPECT_EQ(byName.at("内蒙古"), 23);
    EXPECT_EQ(byName.at("北京"), ProvinceTable::DefaultProvince);
    EXPECT_EQ(byName.at("神秘圣地"), 34);
    EXPECT_FALSE(byName.contains("广东省"));
    EXPECT_FALSE(ProvinceTable::IsValid(35));
    EXPECT_FALSE(ProvinceTable::IsValid(-1));
}

TEST(ProvinceTableTest, TheMapHasAnUnlockOrderForEveryProvinceUnderItsName) {
    const auto map =
        tarnwick::MapAsset::Load((std::filesystem::path(RICH_ASSET_DIR) / "map" / "map.json").string());
    ASSERT_TRUE(map);
    const auto names = ProvinceTable::Split();
    ASSERT_EQ(map->chooseIt.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(map->chooseIt[i].names, names[i]) << i;
}

}  // namespace
