/*
 * Fills the tuning asset in two passes: every field is read as required, then the ranges are
 * checked on the finished values. Palettes read themselves through AreaColors::ReadFrom, which the
 * record overload of ReadValue calls. The first missing or bad field throws and ends the load, so
 * Load gives either a config that passed every check here or null.
 */
#include "game/app/configs/CoreConfig.h"

namespace tarnwick {

// For a palette inside the list, owner already carries the index, so a missing color is reported
// as, say, CoreConfig.MapAreaColors[2].BorderColor.
void AreaColors::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "StateColor", StateColor);
    Required(json, owner, "BorderColor", BorderColor);
}

void CoreConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "MapAreaColors", MapAreaColors);
    Required(json, owner, "MapInactiveColors", MapInactiveColors);
    Required(json, owner, "CarGradeSprites", CarGradeSprites);
    Required(json, owner, "CurveMultiplier", CurveMultiplier);
    Required(json, owner, "IncomeTextPrefab", IncomeTextPrefab);
    Required(json, owner, "CarSpeed", CarSpeed);
    Required(json, owner, "StartMoney", StartMoney);
    Required(json, owner, "CarMoneyPerUnit", CarMoneyPerUnit);
    Required(json, owner, "CarMoneyPerLevelFactor", CarMoneyPerLevelFactor);
    Required(json, owner, "TapSpeedDuration", TapSpeedDuration);
    Required(json, owner, "TapSpeedMultiplier", TapSpeedMultiplier);
    Required(json, owner, "MinCars", MinCars);
    Required(json, owner, "MaxCarsPerCity", MaxCarsPerCity);
    Required(json, owner, "SpawnCost", SpawnCost);
    Required(json, owner, "SpawnCostIncrement", SpawnCostIncrement);
    Required(json, owner, "MergeCost", MergeCost);
    Required(json, owner, "MergeCostIncrement", MergeCostIncrement);
    Required(json, owner, "UnlockCost", UnlockCost);
    Required(json, owner, "UnlockCostIncrement", UnlockCostIncrement);
    Required(json, owner, "UpgradeCost", UpgradeCost);
    Required(json, owner, "UpgradeCostIncrement", UpgradeCostIncrement);

    auto field = [&](const char* name) { return owner + "." + name; };
    RequireField(!MapAreaColors.empty(), field("MapAreaColors"), "needs at least one palette");
    RequireField(!CarGradeSprites.empty(), field("CarGradeSprites"), "needs at least one car grade");
    RequireField(CarSpeed > 0, field("CarSpeed"), "should be above 0");
    RequireField(CurveMultiplier >= 0, field("CurveMultiplier"), "should be 0 or more");
    RequireField(StartMoney >= 0, field("StartMoney"), "should be 0 or more");
    RequireField(TapSpeedDuration >= 0, field("TapSpeedDuration"), "should be 0 or more");
    RequireField(MinCars >= 1, field("MinCars"), "should be 1 or more");
    RequireField(MaxCarsPerCity >= 1, field("MaxCarsPerCity"), "should be 1 or more");
    // The sum is done in 64 bits because 34 times a large MaxCarsPerCity would overflow 32. With
    // MinCars 3, a MaxCarsPerCity of 15 gives 3 + 510 - 1 = 512 and just passes, while 16 gives
    // 546 and fails. The message spells out 34 and 512, so it has to change together with
    // MapAreaCount and CarSlotCount.
    RequireField(
        std::int64_t(MinCars) + std::int64_t(MapAreaCount) * MaxCarsPerCity - 1 <= CarSlotCount,
        field("MaxCarsPerCity"),
        "lets the car cap of the full map (MinCars + 34 x MaxCarsPerCity - 1) exceed the 512 car slots");
    RequireField(SpawnCost >= 20, field("SpawnCost"), "should be 20 or more");
    RequireField(MergeCost >= 10, field("MergeCost"), "should be 10 or more");
    RequireField(UnlockCost >= 1, field("UnlockCost"), "should be 1 or more");
    RequireField(UpgradeCost >= 20, field("UpgradeCost"), "should be 20 or more");
    // The first entry names std::pair so that the list's element type can be deduced; the braced
    // entries after it convert to that type.
    for (auto [name, value] : {std::pair{"SpawnCostIncrement", SpawnCostIncrement},
                               {"MergeCostIncrement", MergeCostIncrement},
                               {"UnlockCostIncrement", UnlockCostIncrement},
                               {"UpgradeCostIncrement", UpgradeCostIncrement}})
        RequireField(value >= 0, field(name), "should be 0 or more");
}

// The name given to ReadFrom is the root of the field paths in error messages. The result is
// converted to a pointer to const, so holders can't change values after they were checked.
std::shared_ptr<const CoreConfig> CoreConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<CoreConfig>(
        path, [](const ConfigJson& j, CoreConfig& c) { c.ReadFrom(j, "CoreConfig"); });
}

}  // namespace tarnwick
