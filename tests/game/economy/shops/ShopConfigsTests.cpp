// The shop assets: the authored tables load with distinct row names and prices that rise along
// each shop; a damaged row is one logged error naming its field, and the shop gets no table.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/GameFixture.h"
#include "game/economy/shops/ShopConfigs.h"

namespace {

using namespace tarnwick;
using game_test::ConfigDir;

// Damages one value at a time in a copy of an authored file, so that a refusal can only come from
// that value.
class ShopConfigsTest : public game_test::GameTest {
protected:
    // The authored file with `path` (a JSON pointer) set to `value`, or removed when null.
    std::filesystem::path AuthoredWith(const std::string& file, const std::string& path,
                                       const ConfigJson& value) {
        // The authored file is only read; the changed copy goes to the test's own directory under
        // the same name. For "/Addition" with null, the parent pointer is the root and the key
        // "Addition" is erased from it, which tests a missing field rather than a null one.
        std::ifstream in(ConfigDir() / file);
        ConfigJson json = ConfigJson::parse(in);
        const ConfigJson::json_pointer pointer(path);
        if (value.is_null())
            json[pointer.parent_pointer()].erase(pointer.back());
        else
            json[pointer] = value;
        const auto out = dir.Path() / file;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the path is returned.
        std::ofstream(out) << json.dump();
        return out;
    }
};

// Compares each row with the one before it, and strictly: two equal prices or two equal gains
// fail. Fewer than two rows leave nothing to compare and pass.
template <typename Rows>
void ExpectRisingPrices(const Rows& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GT(rows[i].ItemCost_int, rows[i - 1].ItemCost_int) << rows[i].ItemsName_str;
        EXPECT_GT(rows[i].ItemValueAdded_int, rows[i - 1].ItemValueAdded_int) << rows[i].ItemsName_str;
    }
}

TEST_F(ShopConfigsTest, TheAuthoredShopsLoadWithRisingPricesAndPicturesThatExist) {
    engine::LogCapture log;
    auto income = EariningConfiguration::Load(ConfigDir() / "shops_income.json");
    auto staff = RecruitmentConfiguration::Load(ConfigDir() / "shops_staff.json");
    auto assets = TaskConfiguration::Load(ConfigDir() / "shops_assets.json");
    auto tuning = UpgradeTuning::Load(ConfigDir() / "shops_upgrade.json");
    // An assertion rather than an expectation, because the tables are dereferenced right below.
    ASSERT_TRUE(income && staff && assets && tuning);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    ExpectRisingPrices(income->MyEariningSingeItems);
    ExpectRisingPrices(staff->MyRecruitmentItems);
    ExpectRisingPrices(assets->MySingeItems);
    EXPECT_TRUE(staff->Addition && assets->Addition);
    // The icon paths in the tables are relative to the directory above the configuration, so they
    // are joined to it before the check.
    const std::filesystem::path assetDir = ConfigDir().parent_path();
    for (const auto& row : income->MyEariningSingeItems)
        EXPECT_TRUE(std::filesystem::exists(assetDir / row.ItemsIcon_spr));
    for (const auto& row : staff->MyRecruitmentItems)
        EXPECT_TRUE(std::filesystem::exists(assetDir / row.ItemsIcon_spr));
    for (const auto& row : assets->MySingeItems)
        EXPECT_TRUE(std::filesystem::exists(assetDir / row.ItemsIcon_spr));
}

// Several values sit right on the edge of what is refused: a price of 0, and a growth factor of
// exactly 1.0, at which a price would never rise. The repeated name and the empty array are faults
// of the whole list, so the expected text there is the list's name without a row index.
TEST_F(ShopConfigsTest, ADamagedRowIsOneErrorNamingItsField) {
    struct Case {
        const char* file;
        const char* path;
        ConfigJson value;
        const char* field;
    };
    const Case cases[] = {
        {"shops_income.json", "/MyEariningSingeItems/1/ItemCost_int", 0,
         "MyEariningSingeItems[1].ItemCost_int"},
        {"shops_income.json", "/MyEariningSingeItems/0/UpgradeItemValueAdded", 1.0, "UpgradeItemValueAdded"},
        {"shops_income.json", "/EariningCoding_str", "", "EariningCoding_str"},
        {"shops_staff.json", "/MyRecruitmentItems/2/AdditionNums", -0.1,
         "MyRecruitmentItems[2].AdditionNums"},
        {"shops_staff.json", "/Addition", nullptr, "Addition"},
        {"shops_assets.json", "/MySingeItems/3/ItemsName_str", "街边小铺", "MySingeItems"},  // a name twice
        {"shops_assets.json", "/MySingeItems", ConfigJson::array(), "MySingeItems"},
        {"shops_upgrade.json", "/UpgradeIncreaseNums", 1.0, "UpgradeIncreaseNums"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + c.path);
        // A new capture for each case keeps an error logged by an earlier case from satisfying
        // this one.
        engine::LogCapture log;
        const auto path = AuthoredWith(c.file, c.path, c.value);
        // The file name picks the loader. A case with a file name that matches none would leave
        // `loaded` false, but then no error is logged and the second expectation fails.
        bool loaded = false;
        if (std::string(c.file) == "shops_income.json") loaded = EariningConfiguration::Load(path) != nullptr;
        if (std::string(c.file) == "shops_staff.json")
            loaded = RecruitmentConfiguration::Load(path) != nullptr;
        if (std::string(c.file) == "shops_assets.json") loaded = TaskConfiguration::Load(path) != nullptr;
        if (std::string(c.file) == "shops_upgrade.json") loaded = UpgradeTuning::Load(path) != nullptr;
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.field));
    }
}

}  // namespace
