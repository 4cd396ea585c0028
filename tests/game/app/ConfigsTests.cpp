// The configuration assets: the authored set loads and keeps the constraints its readers rely on;
// a bad field is one error naming file and field; the computed reward rule and the edit clamps.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/GameFixture.h"
#include "game/app/configs/ColorSchemesConfig.h"
#include "game/app/configs/FeedbackConfigs.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using namespace tarnwick;
using game_test::ConfigDir;

class ConfigsTest : public game_test::GameTest {
protected:
    // The stream is a temporary that ends with its statement, so the file is flushed and closed
    // before the path goes to a loader. A second call with the same name replaces the file.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        auto path = dir.Path() / name;
        std::ofstream(path) << text;
        return path;
    }
    // Starts from the authored file so that a single field differs from a valid set, and the one
    // error can only come from that field. A null value removes the field instead of writing a
    // JSON null, which is how the case of the missing StartMoney is made.
    std::string AuthoredCoreWith(const std::string& field, const ConfigJson& value) {
        std::ifstream in(ConfigDir() / "core.json");
        ConfigJson core = ConfigJson::parse(in);
        if (value.is_null())
            core.erase(field);
        else
            core[field] = value;
        return core.dump();
    }
};

TEST_F(ConfigsTest, AuthoredSetLoadsAndKeepsTheReadersConstraints) {
    LogCapture log;
    auto assets = game_test::AuthoredAssets();
    // An assertion and not an expectation, because the lines below dereference these pointers.
    ASSERT_TRUE(assets.devConfig && assets.coreConfig && assets.cameraConfig && assets.levelsConfig &&
                assets.curvesConfig);
    EXPECT_TRUE(DynamicDifficultyConfig::Load(ConfigDir() / "dynamic_difficulty.json"));
    EXPECT_TRUE(ColorSchemesConfig::Load(ConfigDir() / "color_schemes.json"));
    EXPECT_TRUE(SoundsConfig::Load(ConfigDir() / "sounds.json"));
    EXPECT_TRUE(VibrationsConfig::Load(ConfigDir() / "vibrations.json"));
    EXPECT_TRUE(NotificationsConfig::Load(ConfigDir() / "notifications.json"));
    EXPECT_TRUE(WeaponPreset::Load(ConfigDir() / "weapon_preset.json"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "[Configs]"));

    const CoreConfig& core = *assets.coreConfig;
    // These floors are the ones the loader enforces; the next test shows 19, 9 and 5 being
    // refused.
    EXPECT_GE(core.SpawnCost, 20);
    EXPECT_GE(core.MergeCost, 10);
    EXPECT_GE(core.UpgradeCost, 20);
    // The highest possible number of cars: the minimum plus a full city for each map area, less
    // one. It may be 512 at most, and the next test breaks this limit by raising MaxCarsPerCity to
    // 15.
    EXPECT_LE(core.MinCars + CoreConfig::MapAreaCount * core.MaxCarsPerCity - 1, 512);
    EXPECT_EQ(assets.curvesConfig->CurvePresets.size(), 3u);
    // Sprite and clip paths are relative to the folder above config, so they are joined to its
    // parent before the check on disk.
    for (const std::string& sprite : core.CarGradeSprites)
        EXPECT_TRUE(std::filesystem::exists(ConfigDir().parent_path() / sprite)) << sprite;
    auto sounds = SoundsConfig::Load(ConfigDir() / "sounds.json");
    for (const auto& [type, clip] : sounds->Sounds)
        EXPECT_TRUE(std::filesystem::exists(ConfigDir().parent_path() / clip.Clip)) << clip.Clip;
    // The panel has to be off in the authored set, because when enabled it keeps logging on after
    // the boot even in a release build.
    EXPECT_FALSE(assets.devConfig->EnableDevPanel);
}

TEST_F(ConfigsTest, BadFieldsAreOneErrorNamingFileAndField) {
    struct Case {
        const char* field;
        ConfigJson value;
        const char* expected;
    };
    // Each case spoils one field. Lists are named down to the element: in StateColor [1,1,2,1] the
    // 2 stands at index 2 of the first area, hence MapAreaColors[0].StateColor[2].
    const Case cases[] = {
        {"SpawnCost", 19, "core.json: CoreConfig.SpawnCost should be 20 or more"},
        {"MergeCost", 9, "core.json: CoreConfig.MergeCost should be 10 or more"},
        {"UpgradeCost", 5, "core.json: CoreConfig.UpgradeCost should be 20 or more"},
        {"MaxCarsPerCity", 15, "core.json: CoreConfig.MaxCarsPerCity lets the car cap"},
        {"CarSpeed", "fast", "core.json: CoreConfig.CarSpeed should be a number"},
        {"StartMoney", nullptr, "core.json: CoreConfig.StartMoney is missing"},
        {"MapAreaColors", ConfigJson::parse(R"([{"StateColor":[1,1,2,1],"BorderColor":[0,0,0,1]}])"),
         "core.json: CoreConfig.MapAreaColors[0].StateColor[2] should lie in 0 to 1"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of 1 below covers this load alone and shows
        // that one bad field doesn't set off further errors.
        LogCapture log;
        EXPECT_EQ(CoreConfig::Load(Write("core.json", AuthoredCoreWith(c.field, c.value))), nullptr)
            << c.field;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("[Configs]: ") + c.expected)) << c.field;
        EXPECT_EQ(log.Count("[Configs]"), 1) << c.field;
    }
    // A file that is absent and a text that doesn't parse take the same way out as a bad field: a
    // null result and a logged error, with no exception.
    LogCapture log;
    EXPECT_EQ(DevConfig::Load(dir.Path() / "absent.json"), nullptr);
    EXPECT_EQ(LevelsConfig::Load(Write("levels.json", "{ not json")), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Configs]: absent.json: can't be read"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Configs]: levels.json: is not JSON"));
}

TEST_F(ConfigsTest, RoundRewardGrowsPerStartedIntervalUpToTheCap) {
    LevelsConfig levels;
    levels.RoundRewardIncreaseInterval = 5;
    struct Case {
        int round;
        int reward;
    };
    // The reward is 50 plus 10 for each interval begun, at most 500. With interval 5, round 5 is
    // still in the first (60) and round 6 begins the second (70). Round 225 ends the 45th, 50 +
    // 450 = 500, exactly the cap, and round 100000 stays there.
    for (Case c : {Case{0, 50}, {1, 60}, {5, 60}, {6, 70}, {10, 70}, {11, 80}, {225, 500}, {100000, 500}})
        EXPECT_EQ(levels.GetRoundReward(c.round), c.reward) << c.round;
    // An interval of zero or less can't be divided into rounds, so the reward stays at its default
    // of 50 whatever the round.
    levels.RoundRewardIncreaseInterval = -3;
    EXPECT_EQ(levels.GetRoundReward(9), 50);
    levels.RoundRewardIncreaseInterval = 0;
    EXPECT_EQ(levels.GetRoundReward(9), 50);
    // The cap holds for the default reward too: 900 comes back as 500, even at round 0 and with no
    // growth.
    levels.DefaultRoundReward = 900;
    EXPECT_EQ(levels.GetRoundReward(0), 500);
}

TEST_F(ConfigsTest, EditClampsOfLevelsDifficultyAndSchemes) {
    LevelsConfig levels;
    levels.Levels = {"a", "b", "c"};
    // Both ends are indices into the three levels and are clamped to 0 to 2: {5, 9} becomes {2,
    // 2}, and {-4, 1} becomes {0, 1}.
    levels.Interval = {5, 9};
    levels.OnValidate();
    EXPECT_EQ(levels.Interval, (quillon::Int2{2, 2}));
    levels.Interval = {-4, 1};
    levels.OnValidate();
    EXPECT_EQ(levels.Interval, (quillon::Int2{0, 1}));

    DynamicDifficultyConfig difficulty;
    difficulty.MatchesCoundStartAfter = -2;
    difficulty.WinsInARowToIncreaseDifficulty = 0;
    difficulty.LosesInARowToDecreaseDifficulty = -1;
    // The expected pair is what dropping the fraction gives: 1.8 becomes 1 and -2.7 becomes -2.
    // Rounding to the nearest would give 2 and -3, and rounding down would give -3 for the second.
    // The ends aren't swapped, though the first is the larger.
    difficulty.MinMaxDifficulties = {1.8f, -2.7f};
    difficulty.OnValidate();
    EXPECT_EQ(difficulty.MatchesCoundStartAfter, 0);
    EXPECT_EQ(difficulty.WinsInARowToIncreaseDifficulty, 1);
    EXPECT_EQ(difficulty.LosesInARowToDecreaseDifficulty, 1);
    EXPECT_EQ(difficulty.MinMaxDifficulties.x, 1.0f);
    EXPECT_EQ(difficulty.MinMaxDifficulties.y, -2.0f);

    struct SchemeCase {
        int schemes;
        int forced;
        int expected;
    };
    // An index past the end becomes the last one, size - 1, which is -1 for an empty list. A
    // negative index becomes 0 and isn't then compared with the size, so with an empty list -2
    // gives 0 while 0 and 4 give -1.
    for (SchemeCase c : {SchemeCase{3, 9, 2}, {3, -1, 0}, {0, 0, -1}, {0, 4, -1}, {0, -2, 0}}) {
        ColorSchemesConfig config;
        config.ColorSchemesList.resize(c.schemes);
        config.ForcedSchemeIndex = c.forced;
        config.OnValidate();
        EXPECT_EQ(config.ForcedSchemeIndex, c.expected) << c.schemes << " " << c.forced;
    }

    ColorScheme scheme;
    scheme.ColoredMaterialsList = {"A", "", "B"};
    // The colours are matched to the materials that remain, A and B. X is unknown and goes, the
    // second B is a repeat and goes, so b1 is kept, and A has no entry and gets one at the end.
    // The result is B, then A.
    scheme.SchemeColors = {{"B", "b1", {}, {}}, {"X", "", {}, {}}, {"B", "b2", {}, {}}};
    scheme.OnValidate();
    // Both sizes are asserted first, because the checks below index into the colours.
    ASSERT_EQ(scheme.ColoredMaterialsList, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(scheme.SchemeColors.size(), 2u);
    EXPECT_EQ(scheme.SchemeColors[0].TargetMaterial, "B");
    EXPECT_EQ(scheme.SchemeColors[0].MaterialVariant, "b1");
    EXPECT_EQ(scheme.SchemeColors[1].TargetMaterial, "A");
}

}  // namespace
