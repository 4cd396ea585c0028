#pragma once
// The game's tuning asset. Every field comes from the asset (none has a code default). Sprites and
// templates are named by asset path or template name; their readers load them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/app/configs/ConfigReader.h"

namespace tarnwick {

struct AreaColors {
    engine::Color StateColor;
    engine::Color BorderColor;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct CoreConfig {
    // Opened map areas at most: the map has this many, and the car cap grows with them.
    static constexpr int MapAreaCount = 34;
    // Car slots of the save data.
    static constexpr int CarSlotCount = 512;

    std::vector<AreaColors> MapAreaColors;
    AreaColors MapInactiveColors;
    std::vector<std::string> CarGradeSprites;
    float CurveMultiplier = 0;
    std::string IncomeTextPrefab;
    float CarSpeed = 0;
    std::int64_t StartMoney = 0;
    float CarMoneyPerUnit = 0;
    std::int32_t CarMoneyPerLevelFactor = 0;
    float TapSpeedDuration = 0;
    float TapSpeedMultiplier = 0;
    std::int32_t MinCars = 0;
    std::int32_t MaxCarsPerCity = 0;
    std::int32_t SpawnCost = 0, SpawnCostIncrement = 0;
    std::int32_t MergeCost = 0, MergeCostIncrement = 0;
    std::int32_t UnlockCost = 0, UnlockCostIncrement = 0;
    std::int32_t UpgradeCost = 0, UpgradeCostIncrement = 0;

    // Reads and checks the ranges the game's readers rely on (prices above the smallest income
    // steps, a car cap that fits the car slots on the full map).
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const CoreConfig> Load(const std::filesystem::path& path);
};

}  // namespace tarnwick
