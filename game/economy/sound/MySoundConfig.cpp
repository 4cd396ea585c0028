/*
 * Reads the sound list from a JSON file and checks that it is long enough for the fixed clip
 * indices.
 */
#include "game/economy/sound/MySoundConfig.h"

namespace tarnwick {

void MySoundEntry::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "Name", Name);
    Required(json, owner, "sound", sound);
}

void MySoundConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "Sounds", Sounds);
    // Checked after reading, so indices 0 to 5 exist in an accepted configuration; more clips are
    // allowed, and Music may be absent.
    RequireField(Sounds.size() >= RequiredSounds, owner + ".Sounds",
                 "should hold at least " + std::to_string(RequiredSounds) + " clips");
    Optional(json, owner, "Music", Music);
}

std::shared_ptr<const MySoundConfig> MySoundConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<MySoundConfig>(
        path, [](const ConfigJson& j, MySoundConfig& c) { c.ReadFrom(j, "MySoundConfig"); });
}

}  // namespace tarnwick
