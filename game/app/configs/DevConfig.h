#pragma once
// The developer switches.
#include <filesystem>
#include <memory>
#include <string>

#include "game/app/configs/ConfigReader.h"

namespace tarnwick {

struct DevConfig {
    // Keeps logging on in release builds.
    bool EnableDevPanel = false;
    bool SkipTutorial = false;
    bool DisableAds = false;

    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const DevConfig> Load(const std::filesystem::path& path);
};

// Present because the game scene requires it; it has no fields.
struct CameraConfig {
    void ReadFrom(const ConfigJson&, const std::string&) {}
    static std::shared_ptr<const CameraConfig> Load(const std::filesystem::path& path);
};

}  // namespace tarnwick
