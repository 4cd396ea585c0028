/*
 * Loads the developer switches and the camera config through LoadConfigFile. All three switches
 * must be present as JSON true or false; a 0 or 1 is refused, and one bad switch makes the load
 * return null.
 */
#include "game/app/configs/DevConfig.h"

namespace tarnwick {

void DevConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "EnableDevPanel", EnableDevPanel);
    Required(json, owner, "SkipTutorial", SkipTutorial);
    Required(json, owner, "DisableAds", DisableAds);
}

std::shared_ptr<const DevConfig> DevConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<DevConfig>(path,
                                     [](const ConfigJson& j, DevConfig& c) { c.ReadFrom(j, "DevConfig"); });
}

// The record's ReadFrom is empty, so the file only has to hold one JSON object.
std::shared_ptr<const CameraConfig> CameraConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<CameraConfig>(
        path, [](const ConfigJson& j, CameraConfig& c) { c.ReadFrom(j, "CameraConfig"); });
}

}  // namespace tarnwick
