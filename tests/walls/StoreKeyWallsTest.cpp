// The save's keys are named in their catalogues: the real tree passes, and each way of writing a
// key at the call is found.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "walls/IncludeWalls.h"
#include "walls/StoreKeyWalls.h"

namespace {

struct Case {
    const char* file;
    const char* code;
    bool refused;
};

TEST(StoreKeyWallsTest, AKeyWrittenAtTheCallIsFoundAndNamedKeysPass) {
    const std::vector<Case> cases = {
        {"game/economy/bars/UI_DowShow.cpp", "Prefstore::GetString(\"AllBuyCarCost\", \"0\");", true},
        {"features/host/CBLManager.cpp", "orvik::XPrefstore::SetInt( \"cblReward\", 1);", true},
        {"features/wheel/TurntablePanel.cpp", "Prefstore::SetInt(\n        \"TurntableCount\", 3);", true},
        {"scenes/main/MainScene.cpp", "Prefstore::HasKey(std::string(\"MyTask_\") + code);", true},
        {"game/app/managers/MData.cpp", "BindIntRP(Level, \"Level\", 0, true, counter);", true},
        {"game/app/managers/MData.cpp", "BindIntRP(*CarLevels[i], \"LevelOfCarNumber_\" + n, -1);", true},
        {"game/app/managers/MData.cpp", "quillon::DataPrefs::GetIntInRange(\"Level\", 0, r);", true},
        // named keys, a literal default, a literal item code after a named prefix
        {"game/economy/bars/UI_DowShow.cpp", "Prefstore::GetString(SaveKeys::AllBuyCarCost, \"0\");", false},
        {"game/app/managers/MData.cpp", "BindIntRP(Level, SaveKeys::Level, 0, true, counter);", false},
        {"features/secretaries/MySRPanel.cpp",
         "Prefstore::HasKey(std::string(FeatureSaveKeys::MyIsBuySecretary_) + \"Secretary_\" + n);", false},
        // the catalogues spell the keys out; the layers below and the tests are not guarded
        {"game/app/data/SaveKeys.h", "Prefstore::GetInt(\"Money\", 0);", false},
        {"services/storage/XPrefstore.cpp", "Prefstore::HasKey(\"x\");", false},
        {"tests/game/economy/bars/BarsTests.cpp", "Prefstore::SetInt(\"AllCarNums\", 3);", false},
    };
    for (const Case& c : cases) {
        const auto found = walls::FindKeyLiterals(c.file, std::string("#pragma once\n") + c.code + "\n");
        EXPECT_EQ(!found.empty(), c.refused) << c.file << ": " << c.code;
        if (!found.empty()) {
            EXPECT_EQ(found[0].line, 2) << c.code;
        }
    }
}

TEST(StoreKeyWallsTest, NoSourceFileWritesAKeyAtTheCall) {
    const std::string root = RICH_SOURCE_DIR;
    const auto files = walls::SourceFiles(root);
    ASSERT_NE(std::find(files.begin(), files.end(), "game/app/data/SaveKeys.h"), files.end());
    for (const std::string& file : files) {
        std::ifstream in(root + "/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        for (const auto& k : walls::FindKeyLiterals(file, text.str()))
            ADD_FAILURE() << k.file << ":" << k.line << ": " << k.call << ": a key is named in its catalogue";
    }
}

}  // namespace
