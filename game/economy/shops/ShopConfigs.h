#pragma once
// The shop assets of the money layer, one row per entry in order: income items, employees and
// corporate assets. Icons are named by asset path. Each shop's coding prefix followed by the row
// index is the row's code, which the store keys of its rows end in.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/app/configs/ConfigReader.h"

namespace tarnwick {

struct EariningSingleItems {
    std::string ItemsName_str;
    std::string ItemsIcon_spr;
    std::int64_t ItemCost_int = 0;
    std::int64_t ItemValueAdded_int = 0;
    float UpgradeItemValueAdded = 1;  // g, the price growth per level
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct EariningConfiguration {
    std::string EariningName_str;
    std::string EariningCoding_str;
    std::string EariningIcon_spr;
    std::vector<EariningSingleItems> MyEariningSingeItems;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const EariningConfiguration> Load(const std::filesystem::path& path);
};

struct RecruitmentItems {
    std::string ItemsName_str;
    std::string ItemsIcon_spr;
    std::int64_t ItemCost_int = 0;
    std::int32_t ItemValueAdded_int = 0;
    float UpgradeItemValueAdded = 1;
    float AdditionNums = 0;  // the employment bonus from level 20 on (0.1 = +10 %)
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct RecruitmentConfiguration {
    std::string RecruitmentName_str;
    std::string RecruitmentCoding_str;
    std::string RecruitmentIcon_spr;
    std::vector<RecruitmentItems> MyRecruitmentItems;
    bool Addition = false;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const RecruitmentConfiguration> Load(const std::filesystem::path& path);
};

struct SingleItems {
    std::string ItemsName_str;
    std::string ItemsIcon_spr;
    std::int64_t ItemCost_int = 0;
    std::int64_t ItemValueAdded_int = 0;  // growth of the value per second
    float AdditionNums = 0;               // the corporate bonus while owned
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct TaskConfiguration {
    std::string TaskName_str;
    std::string TaskCoding_str;
    std::string TaskIcon_spr;
    std::vector<SingleItems> MySingeItems;
    bool Addition = false;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const TaskConfiguration> Load(const std::filesystem::path& path);
};

// The tap upgrade's two tuning values: the gain per level and the price growth per level.
struct UpgradeTuning {
    double InitUpgradeInfo = 1;
    double UpgradeIncreaseNums = 1.25;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const UpgradeTuning> Load(const std::filesystem::path& path);
};

}  // namespace tarnwick
