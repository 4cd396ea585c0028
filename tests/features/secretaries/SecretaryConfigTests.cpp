// The authored secretaries' data: 27 rows whose pictures exist, the code prefix that is part of
// the stored key names, and lines to say; a damaged file is one logged error naming its field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/TempDir.h"
#include "features/secretaries/SecretaryConfig.h"

namespace {

const std::filesystem::path kAssets(RICH_ASSET_DIR);

TEST(SecretaryConfig, TheAuthoredDataHoldsEverySecretaryAndItsPictures) {
    auto config = features::SecretaryConfig::Load(kAssets / "config" / "secretaries.json");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->SecretaryCoding_str, "Secretary_");
    ASSERT_EQ(config->MySecretaryItems.size(), 27u);
    for (const auto& row : config->MySecretaryItems) {
        SCOPED_TRACE(row.ItemsName_str);
        EXPECT_FALSE(row.ItemsName_str.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / row.ItemsIcon_spr));
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / row.ItemsShowAvatarspr));
        EXPECT_GT(row.offlineNums, 0);
    }
    EXPECT_FALSE(config->SecretaryDialogue.empty());
    EXPECT_FALSE(config->QMHDSecretaryDialogue.empty());
}

TEST(SecretaryConfig, AFileWithoutAllRowsIsRefusedNamingTheField) {
    engine::Log::SetStderr(false);
    storage_test::TempDir dir;
    const auto file = dir.Path() / "secretaries.json";
    std::ofstream(file) << R"({"SecretaryCoding_str": "Secretary_", "MySecretaryItems": [],
                               "SecretaryDialogue": [], "QMHDSecretaryDialogue": []})";
    engine::LogCapture log;
    EXPECT_EQ(features::SecretaryConfig::Load(file), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SecretaryConfig.MySecretaryItems"));
    EXPECT_EQ(features::SecretaryConfig::Load(dir.Path() / "missing.json"), nullptr);
    engine::Log::SetStderr(true);
}

}  // namespace
