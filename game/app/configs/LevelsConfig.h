#pragma once
// The level list and the round-reward rule of the round flow. Levels are named by their template.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/Int2.h"
#include "game/app/configs/ConfigReader.h"

namespace tarnwick {

struct LevelsConfig {
    enum class OnAllCompletedChoose {
        RandomFromAll = 0,
        LoopAll = 1,
        RandomFromInterval = 2,
        LoopInterval = 3
    };

    OnAllCompletedChoose WhenAllLevelsCompletedChoose = OnAllCompletedChoose::RandomFromAll;
    quillon::Int2 Interval;
    engine::Vector3 LevelSpawnPosition;
    std::vector<std::string> Levels;
    std::int32_t DefaultRoundReward = 50;
    std::int32_t RoundRewardIncreasePerInterval = 10;
    std::int32_t RoundRewardIncreaseInterval = 0;
    std::int32_t MaxRoundReward = 500;

    // DefaultRoundReward plus the increase once per started interval (with a positive interval
    // and a round of 1 or more), capped by MaxRoundReward.
    std::int32_t GetRoundReward(std::int32_t roundIndex) const;
    // The edit-time clamps: Interval.y to 0 … Levels − 1, then Interval.x to 0 … Interval.y.
    void OnValidate();

    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const LevelsConfig> Load(const std::filesystem::path& path);
};

// Read by nothing in the game; kept so the asset set is complete.
struct DynamicDifficultyConfig {
    engine::Vector2 MinMaxDifficulties;
    std::int32_t MatchesCoundStartAfter = 0;
    std::int32_t WinsInARowToIncreaseDifficulty = 1;
    std::int32_t LosesInARowToDecreaseDifficulty = 1;

    void OnValidate();
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const DynamicDifficultyConfig> Load(const std::filesystem::path& path);
};

}  // namespace tarnwick
