// Every video button takes the one rewarded-video road, and the scan refuses each way a copy
// of the road could come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "walls/IncludeWalls.h"
#include "walls/RewardedVideoRoad.h"

namespace {

struct Case {
    const char* file;
    const char* text;
    int breaches;
};

TEST(RewardedVideoRoadTest, AFacadeVideoCallOutsideTheRoadIsRefused) {
    const std::vector<Case> cases = {
        {"game/economy/common/RewardedVideo.cpp",
         "psdk->AdShowRewardVideo(cb);\ntools->OnVideoAdShowed(ok, n);", 0},
        {"features/lottery/LotteryCard.cpp", "psdk->AdShowRewardVideo([](bool, auto&) {});", 1},
        {"game/economy/income/Tap.cpp", "if (auto* t = orvik::XTools::Instance()) t->OnVideoAdShowed(ok, n);",
         1},
        {"scenes/main/X.cpp", "orvik::PSDK::Instance()\n    ->AdShowRewardVideo(cb);", 1},
        {"app/main.cpp", "auto show = &orvik::PSDK::AdShowRewardVideo;", 1},
        {"framework/core/X.cpp", "p->AdShowRewardVideo(a); p->AdShowRewardVideo(b);", 2},
        // A copy of the road in another folder of the same name is still a copy.
        {"features/common/RewardedVideo.cpp", "psdk->AdShowRewardVideo(cb);", 1},
        // Not code: comments and texts.
        {"game/shops/Shop.cpp", "// asks PSDK.AdShowRewardVideo through the road", 0},
        {"game/shops/Shop.cpp", "/* AdShowRewardVideo\n OnVideoAdShowed */ int x;", 0},
        {"game/shops/Shop.cpp", "Log(\"=======AdShowRewardVideo======\");", 0},
        {"game/shops/Shop.cpp", "Log(R\"(AdShowRewardVideo)\");", 0},
        // Another name that only begins or ends the same.
        {"game/shops/Shop.cpp", "void AdShowRewardVideoLater(); int MyOnVideoAdShowed;", 0},
        // The facade itself and its tests are below the road.
        {"services/psdk/PSDK.cpp", "_PSDKImp->AdShowRewardVideo(cb);", 0},
        {"tests/services/psdk/PSDKTests.cpp", "psdk->AdShowRewardVideo(cb);", 0},
    };
    for (const Case& c : cases) {
        const auto found = walls::CheckRewardedVideoRoad(c.file, c.text);
        EXPECT_EQ(static_cast<int>(found.size()), c.breaches) << c.file << ": " << c.text;
    }
    const auto onLine =
        walls::CheckRewardedVideoRoad("scenes/main/X.cpp", "int a;\n/* x */\npsdk->AdShowRewardVideo(cb);");
    ASSERT_EQ(onLine.size(), 1u);
    EXPECT_EQ(onLine[0].line, 3);
}

TEST(RewardedVideoRoadTest, NoVideoButtonLeavesTheRoad) {
    const std::string root = RICH_SOURCE_DIR;
    const auto files = walls::SourceFiles(root);
    ASSERT_NE(std::find(files.begin(), files.end(), "game/economy/common/RewardedVideo.cpp"), files.end())
        << "the road moved: this rule and its header name it";
    for (const std::string& file : files) {
        std::ifstream in(root + "/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        for (const auto& b : walls::CheckRewardedVideoRoad(file, text.str()))
            ADD_FAILURE() << b.file << ":" << b.line << ": " << b.name
                          << " outside the one road; call tarnwick::ShowRewardedVideo";
    }
}

}  // namespace
