/*
 * Loads the wheel's slot list from a JSON config: Load passes the file to LoadConfigFile, whose
 * callback runs ReadFrom, which reads the list and checks its length.
 */
#include "features/wheel/TurntableConfig.h"

namespace features {

void TurntableForm::ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner) {
    tarnwick::Required(json, owner, "RewardsName", RewardsName);
    tarnwick::Required(json, owner, "RewardsIcon", RewardsIcon);
}

void TurntableConfig::ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner) {
    tarnwick::Required(json, owner, "turntableForm", turntableForm);
    // A slot's index is also its place on the wheel and in the draw, so the count is fixed.
    tarnwick::RequireField(turntableForm.size() == Slots, owner + ".turntableForm",
                           "should hold " + std::to_string(Slots) + " slots");
}

std::shared_ptr<const TurntableConfig> TurntableConfig::Load(const std::filesystem::path& path) {
    return tarnwick::LoadConfigFile<TurntableConfig>(
        path, [](const tarnwick::ConfigJson& j, TurntableConfig& c) { c.ReadFrom(j, "TurntableConfig"); });
}

}  // namespace features
