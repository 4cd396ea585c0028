/*
 * Reads the sound, vibration, notification and weapon assets, where most fields may be absent and
 * then keep the defaults set in the structs. ReadDictionary turns objects with numeric keys into
 * maps and lets each value read itself through ReadValue. Each Load passes its type's ReadFrom to
 * LoadConfigFile, so a field error anywhere in the nesting drops the whole asset.
 */
#include "game/app/configs/FeedbackConfigs.h"

#include <charconv>

namespace tarnwick {

namespace {
// An object keyed by enumeration numbers ("0", "1", ...) into a map.
template <typename E, typename V>
void ReadDictionary(const ConfigJson& json, const std::string& owner, const char* name, std::map<E, V>& out,
                    int low, int high) {
    // An absent dictionary is no error and leaves out as it was.
    if (!json.contains(name)) return;
    const std::string field = owner + "." + name;
    const ConfigJson& node = json[name];
    RequireField(node.is_object(), field, "should be an object keyed by number");
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        int number = 0;
        // The whole key has to be consumed: "1x" stops early, while an empty key, "+1" and a
        // number too big for int fail outright. A leading zero does parse, so "01" counts as 1.
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
        // Both bounds are included. With 0 to 3 for Sounds, key "4" is reported as
        // SoundsConfig.Sounds.4.
        RequireField(ec == std::errc() && end == key.data() + key.size() && number >= low && number <= high,
                     field + "." + key, "is not a member");
        V value;
        ReadValue(it.value(), field + "." + key, value);
        // Keys that parse to the same number share one entry, and the later one in the file wins,
        // as with "1" followed by "01".
        out[static_cast<E>(number)] = std::move(value);
    }
}
}  // namespace

void AudioClipParameters::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "Clip", Clip);
    Optional(json, owner, "Volume", Volume);
    // Checked after the optional read, so the value tested is either the asset's or the default of
    // 1, which passes.
    RequireField(Volume >= 0 && Volume <= 1, owner + ".Volume", "should lie in 0 to 1");
}

// The bounds repeat the first and last numbers of MusicTypes and SoundTypes. A new enumerator
// needs its bound raised here, or its key is refused.
void SoundsConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    ReadDictionary(json, owner, "Music", Music, 0, 0);
    ReadDictionary(json, owner, "Sounds", Sounds, 0, 3);
}
std::shared_ptr<const SoundsConfig> SoundsConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<SoundsConfig>(
        path, [](const ConfigJson& j, SoundsConfig& c) { c.ReadFrom(j, "SoundsConfig"); });
}

void VibrationParameters::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Optional(json, owner, "HapticType", HapticType);
    Optional(json, owner, "UseCustom", UseCustom);
    Optional(json, owner, "Duration", Duration);
    Optional(json, owner, "Strength", Strength);
    RequireField(Duration >= 0, owner + ".Duration", "should be 0 or more");
}

void VibrationsConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    // VibrationsTypes starts at 1, so key "0" is refused.
    ReadDictionary(json, owner, "Vibrations", Vibrations, 1, 4);
}
std::shared_ptr<const VibrationsConfig> VibrationsConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<VibrationsConfig>(
        path, [](const ConfigJson& j, VibrationsConfig& c) { c.ReadFrom(j, "VibrationsConfig"); });
}

void NotificationChannelData::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Optional(json, owner, "Id", Id);
    Optional(json, owner, "Name", Name);
    Optional(json, owner, "Description", Description);
}

void NotificationData::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Optional(json, owner, "Title", Title);
    Optional(json, owner, "Text", Text);
    Optional(json, owner, "SmallIconIdentifier", SmallIconIdentifier);
    Optional(json, owner, "LargeIconIdentifier", LargeIconIdentifier);
    Optional(json, owner, "DelayInMinutes", DelayInMinutes);
    Optional(json, owner, "DebugDelayInMinutes", DebugDelayInMinutes);
    Optional(json, owner, "Repeatable", Repeatable);
    // Enumerations have no ReadValue overload, so Optional can't read this field; the presence
    // test is written out to keep the default channel when it is absent.
    if (json.contains("Channel"))
        ReadEnum(json["Channel"], owner + ".Channel", Channel, [](int n) { return n == 0; });
}

// Both launch lists are read record by record, so an error deep inside names its entry, such as
// NotificationsConfig.DefaultLaunchNotifications[1].Channel.
void NotificationsConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    ReadDictionary(json, owner, "NotificationChannels", NotificationChannels, 0, 0);
    Optional(json, owner, "DefaultSmallIconIdentifier", DefaultSmallIconIdentifier);
    Optional(json, owner, "DefaultLargeIconIdentifier", DefaultLargeIconIdentifier);
    Optional(json, owner, "DefaultLaunchNotifications", DefaultLaunchNotifications);
    Optional(json, owner, "LaunchFromNotificationNotifications", LaunchFromNotificationNotifications);
}
std::shared_ptr<const NotificationsConfig> NotificationsConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<NotificationsConfig>(
        path, [](const ConfigJson& j, NotificationsConfig& c) { c.ReadFrom(j, "NotificationsConfig"); });
}

// Only the types are checked here. An empty object loads as a preset with zero numbers and
// ShootThrough false.
void WeaponPreset::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Optional(json, owner, "FireInterval", FireInterval);
    Optional(json, owner, "BulletsVelocity", BulletsVelocity);
    Optional(json, owner, "BulletDamage", BulletDamage);
    Optional(json, owner, "ImpactDuration", ImpactDuration);
    Optional(json, owner, "BulletDespawnTime", BulletDespawnTime);
    Optional(json, owner, "ShootThrough", ShootThrough);
    Optional(json, owner, "AdditionalBulletsCount", AdditionalBulletsCount);
    Optional(json, owner, "BetweenBulletsAngle", BetweenBulletsAngle);
}
std::shared_ptr<const WeaponPreset> WeaponPreset::Load(const std::filesystem::path& path) {
    return LoadConfigFile<WeaponPreset>(
        path, [](const ConfigJson& j, WeaponPreset& c) { c.ReadFrom(j, "WeaponPreset"); });
}

}  // namespace tarnwick
