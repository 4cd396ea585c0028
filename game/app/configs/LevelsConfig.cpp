/*
 * Reads the level list and the difficulty settings, and works out the reward of a round. Both
 * ReadFrom methods take optional fields over the struct defaults and finish with OnValidate, which
 * pulls out-of-range numbers into range instead of failing the load. GetRoundReward works only
 * from the loaded values and changes nothing.
 */
#include "game/app/configs/LevelsConfig.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

std::int32_t LevelsConfig::GetRoundReward(std::int32_t roundIndex) const {
    // Kept in 64 bits, since the increase times the interval count can exceed 32.
    std::int64_t reward = DefaultRoundReward;
    if (RoundRewardIncreaseInterval > 0 && roundIndex >= 1) {
        // Division rounded up. With an interval of 3, rounds 1 to 3 give 1 and round 4 gives (4 +
        // 2) / 3 = 2, so a base of 50 and an increase of 10 pay 70. The test above also keeps an
        // interval of 0 from dividing by zero.
        const std::int64_t startedIntervals =
            (std::int64_t(roundIndex) + RoundRewardIncreaseInterval - 1) / RoundRewardIncreaseInterval;
        reward += std::int64_t(RoundRewardIncreasePerInterval) * startedIntervals;
    }
    // The cap applies to the base reward too: a base of 600 with a maximum of 500 pays 500. The
    // clamp matters at the low end, where a negative increase could pass below the 32-bit range.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::min<std::int64_t>(reward, MaxRoundReward), INT32_MIN, INT32_MAX));
}

// The y bound is settled first because x is clamped against it. With 5 levels, (7, 9) becomes (4,
// 4). With no levels last is -1, and (0, 0) becomes (-1, -1).
void LevelsConfig::OnValidate() {
    const int last = static_cast<int>(Levels.size()) - 1;
    Interval.y = ClampLikeEditor(Interval.y, 0, last);
    Interval.x = ClampLikeEditor(Interval.x, 0, Interval.y);
}

void LevelsConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    if (json.contains("WhenAllLevelsCompletedChoose"))
        ReadEnum(json["WhenAllLevelsCompletedChoose"], owner + ".WhenAllLevelsCompletedChoose",
                 WhenAllLevelsCompletedChoose, [](int n) { return n >= 0 && n <= 3; });
    Optional(json, owner, "Interval", Interval);
    Optional(json, owner, "LevelSpawnPosition", LevelSpawnPosition);
    Optional(json, owner, "Levels", Levels);
    Optional(json, owner, "DefaultRoundReward", DefaultRoundReward);
    Optional(json, owner, "RoundRewardIncreasePerInterval", RoundRewardIncreasePerInterval);
    Optional(json, owner, "RoundRewardIncreaseInterval", RoundRewardIncreaseInterval);
    Optional(json, owner, "MaxRoundReward", MaxRoundReward);
    // Has to come after Levels is read, as the clamps depend on its size.
    OnValidate();
}

std::shared_ptr<const LevelsConfig> LevelsConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<LevelsConfig>(
        path, [](const ConfigJson& j, LevelsConfig& c) { c.ReadFrom(j, "LevelsConfig"); });
}

void DynamicDifficultyConfig::OnValidate() {
    MatchesCoundStartAfter = std::max(MatchesCoundStartAfter, 0);
    WinsInARowToIncreaseDifficulty = std::max(WinsInARowToIncreaseDifficulty, 1);
    LosesInARowToDecreaseDifficulty = std::max(LosesInARowToDecreaseDifficulty, 1);
    // Truncation drops the fraction toward zero: 2.7 becomes 2 and -1.5 becomes -1.
    MinMaxDifficulties.x = std::trunc(MinMaxDifficulties.x);
    MinMaxDifficulties.y = std::trunc(MinMaxDifficulties.y);
}

void DynamicDifficultyConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    // Vector2 has no ReadValue overload, so the pair is read by hand.
    if (json.contains("MinMaxDifficulties")) {
        const std::string field = owner + ".MinMaxDifficulties";
        const ConfigJson& node = json["MinMaxDifficulties"];
        RequireField(node.is_array() && node.size() == 2, field, "should be [min, max]");
        ReadValue(node[0], field + "[0]", MinMaxDifficulties.x);
        ReadValue(node[1], field + "[1]", MinMaxDifficulties.y);
    }
    Optional(json, owner, "MatchesCoundStartAfter", MatchesCoundStartAfter);
    Optional(json, owner, "WinsInARowToIncreaseDifficulty", WinsInARowToIncreaseDifficulty);
    Optional(json, owner, "LosesInARowToDecreaseDifficulty", LosesInARowToDecreaseDifficulty);
    OnValidate();
}

std::shared_ptr<const DynamicDifficultyConfig> DynamicDifficultyConfig::Load(
    const std::filesystem::path& path) {
    return LoadConfigFile<DynamicDifficultyConfig>(path, [](const ConfigJson& j, DynamicDifficultyConfig& c) {
        c.ReadFrom(j, "DynamicDifficultyConfig");
    });
}

}  // namespace tarnwick
