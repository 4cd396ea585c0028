/*
 * Checks the map data and the rules it must keep. Tests that start from RealMap get a freshly
 * loaded copy, so they can alter it without touching the file or one another. They compare the map
 * with a province table, open the area pictures and run ValidateMap over deliberately broken
 * copies. The tests of bad files write them to a temporary folder and start a LogCapture before
 * the load whose errors they look for.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/app/configs/DamagedAssets.h"
#include "game/world/map/MapAsset.h"
#include "game/world/map/MapValidator.h"
#include "support/EngineFixture.h"

namespace {

using tarnwick::MapAsset;

const std::string MapFolder = std::string(RICH_ASSET_DIR) + "/map";
// Order matters: entry i is compared with areas[i] and with chooseIt[i], so a position here is the
// index used in the tests below. 河北 is 0, 北京 is 28, 天津 is 29 and the landless 神秘圣地 is last at 34.
const char* const ProvinceNames[] = {
    "河北", "山西", "黑龙江", "吉林", "辽宁", "江苏", "浙江", "安徽", "福建", "江西", "山东",    "河南",
    "湖北", "湖南", "广东",   "海南", "四川", "贵州", "云南", "陕西", "甘肃", "青海", "台湾",    "内蒙古",
    "广西", "西藏", "宁夏",   "新疆", "北京", "天津", "上海", "重庆", "香港", "澳门", "神秘圣地"};

// Throws because a fatal gtest assertion can only be used in a function returning void. gtest
// turns the exception into a failure of the running test, so callers use the result without a
// check.
MapAsset RealMap() {
    auto map = MapAsset::Load(MapFolder + "/map.json");
    if (!map) throw std::runtime_error("the map asset does not load");
    return *map;
}

TEST(MapAsset, TheRealMapKeepsEveryRuleAndNamesItsAreasAsTheProvinceTable) {
    const MapAsset map = RealMap();
    // 35 is the number of unlock orders, one more than the 34 areas. Comparing with an empty list
    // makes a failure print the problems themselves.
    EXPECT_EQ(tarnwick::ValidateMap(map, 35), std::vector<std::string>{});
    ASSERT_EQ(map.areas.size(), 34u);
    for (std::size_t i = 0; i < map.areas.size(); ++i) EXPECT_EQ(map.areas[i].name, ProvinceNames[i]);
    for (std::size_t i = 0; i < map.chooseIt.size(); ++i) EXPECT_EQ(map.chooseIt[i].names, ProvinceNames[i]);
    // The fictional province has no land: it opens the map as 北京 does.
    EXPECT_EQ(map.chooseIt[34].childAreas, map.chooseIt[28].childAreas);
    // Breadth-first from the home province: its land neighbours come next.
    const auto& beijing = map.chooseIt[28].childAreas;
    EXPECT_EQ(beijing[0], 28);
    // The end of the range is exclusive, so this reads entries 1 and 2: 河北 (0), then 天津 (29).
    EXPECT_EQ(std::vector<int>(beijing.begin() + 1, beijing.begin() + 3), (std::vector<int>{0, 29}));
}

TEST(MapAsset, EveryAreaPictureLoads) {
    const MapAsset map = RealMap();
    for (const auto& area : map.areas) {
        for (const std::string& picture : {area.fillPicture, area.borderPicture}) {
            SCOPED_TRACE(picture);
            auto texture = engine::Texture::Load(MapFolder + "/" + picture);
            // Fatal, since the next check dereferences the texture; the first picture that fails
            // to load ends the test.
            ASSERT_NE(texture, nullptr);
            // The stored size is in world units: 2.5 units at 48 pixels per unit expect 120
            // pixels, and 118 to 122 pass. Fill and border are held to the same width.
            EXPECT_NEAR(texture->Width(), area.pictureSize.x * static_cast<float>(map.pixelsPerUnit), 2.0f);
        }
    }
}

// Each broken rule is caught and named.
TEST(MapValidator, CatchesEveryBrokenRule) {
    // breakIt damages one copy of the map, and expected is a fragment of the message, not its
    // whole text.
    struct Case {
        const char* what;
        std::function<void(MapAsset&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"a one-way link",
         [](MapAsset& m) {
             // A link is an area index and a city index. Only this end is added, so city 1 of area
             // 27 does not link back.
             m.areas[0].cities[0].links.push_back({27, 1});
         },
         "one way only"},
        {"a road too long for the buffer",
         [](MapAsset& m) {
             // The same road as above, now linked from both ends, so that its length is what
             // remains to be reported.
             m.areas[0].cities[0].links.push_back({27, 1});
             m.areas[27].cities[1].links.push_back({0, 0});
         },
         "units long"},
        {"an area with one city", [](MapAsset& m) { m.areas[33].cities.resize(1); }, "fewer than 2 cities"},
        {"a link to nowhere",
         [](MapAsset& m) {
             m.areas[5].cities[0].links.push_back({5, 9});
         },
         "does not exist"},
        {"an unlock order missing an area", [](MapAsset& m) { m.chooseIt[3].childAreas.pop_back(); },
         "chooseIt[3] does not hold every area exactly once"},
        {"an unlock order with a twice-listed area", [](MapAsset& m) { m.chooseIt[3].childAreas.back() = 3; },
         "chooseIt[3] does not hold"},
        {"an unlock order not starting at home",
         [](MapAsset& m) { std::swap(m.chooseIt[7].childAreas[0], m.chooseIt[7].childAreas[1]); },
         "chooseIt[7] does not start"},
        {"too few unlock orders", [](MapAsset& m) { m.chooseIt.pop_back(); }, "instead of 35"},
        {"neighbours of one colour",
         [](MapAsset& m) { m.areas[28].colorPaletteNumber = m.areas[29].colorPaletteNumber; },
         "shares its colour"},
        {"a city without a neighbour in its area",
         [](MapAsset& m) {
             // Links to other areas stay, so the cities may still have roads, only none inside
             // area 15.
             for (auto& city : m.areas[15].cities)
                 std::erase_if(city.links, [](const tarnwick::MapCityRef& r) { return r.area == 15; });
         },
         "no neighbour in its own area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded anew for each case, so that damage from one case cannot satisfy the next.
        MapAsset map = RealMap();
        c.breakIt(map);
        const auto problems = tarnwick::ValidateMap(map, 35);
        // One break may violate several rules, so the expected message may stand anywhere in the
        // list.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(named) << (problems.empty() ? std::string("no problem found") : problems.front());
    }
}

TEST(MapAsset, AMissingOrMalformedFileIsOneLoggedErrorNamingFileAndField) {
    const auto dir = std::filesystem::temp_directory_path() / "map_asset_test";
    std::filesystem::create_directories(dir);
    const auto bad = (dir / "bad.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it. The area has an index and a name, so colorPaletteNumber is the
    // field the error must name.
    std::ofstream(bad) << R"({"pixelsPerUnit": 48, "paletteSize": 6, "cameraBounds": [0, 0, 1, 1],
                             "areas": [{"index": 0, "name": "河北"}], "chooseIt": []})";
    engine::LogCapture log;
    EXPECT_FALSE(MapAsset::Load(bad));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "bad.json: map.areas[0].colorPaletteNumber is missing"));
    EXPECT_FALSE(MapAsset::Load((dir / "none.json").string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "none.json"));
    std::filesystem::remove_all(dir);
}

// Every number of the real map set to zero.
void ZeroNumbers(nlohmann::json& node) {
    // Works in place and keeps keys, strings and array lengths, so {"a": [3, "x"]} becomes {"a":
    // [0, "x"]} and the file still has its full structure.
    if (node.is_number()) node = 0;
    if (node.is_structured())
        for (auto& child : node) ZeroNumbers(child);
}

class MapAtLoad : public testing_support::EngineTest {};

// The game's own load road refuses a map that loads but breaks the rules, names the problems with
// the file, and reports it as damaged; a sound map passes unchanged.
TEST_F(MapAtLoad, AnAllZeroMapIsRefusedWithItsProblemsLogged) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("map_zero_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    nlohmann::json map;
    std::ifstream(MapFolder + "/map.json") >> map;
    ZeroNumbers(map);
    const auto zero = (dir / "map.json").string();
    std::ofstream(zero) << map.dump();

    engine::LogCapture log;
    EXPECT_TRUE(MapAsset::Load(zero));  // it reads: every field is there
    EXPECT_FALSE(tarnwick::LoadValidatedMap(zero, 35));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, zero + ": pixelsPerUnit is not positive"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, zero + ": the camera's bounds are empty"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has pictures of no size"));
    EXPECT_TRUE(tarnwick::DamagedAssets::Any());

    // Without this, the errors of the refused map would fail the check that the sound map logs
    // none.
    log.Clear();
    EXPECT_TRUE(tarnwick::LoadValidatedMap(MapFolder + "/map.json", 35));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    std::filesystem::remove_all(dir);
}

}  // namespace
