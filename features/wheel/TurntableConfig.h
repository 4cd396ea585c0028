#pragma once
// The wheel's twelve slots in slot order: a name and an icon (an asset path) each. Slot i sits
// at i x 30 degrees on the wheel's art.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/app/configs/ConfigReader.h"

namespace features {

struct TurntableForm {
    std::string RewardsName;
    std::string RewardsIcon;
    void ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner);
};

struct TurntableConfig {
    static constexpr int Slots = 12;

    std::vector<TurntableForm> turntableForm;

    void ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner);
    // Null, logged, when the file is missing or does not hold exactly twelve slots.
    static std::shared_ptr<const TurntableConfig> Load(const std::filesystem::path& path);
};

}  // namespace features
