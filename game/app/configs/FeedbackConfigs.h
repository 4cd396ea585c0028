/*
 * Declares plain records that fill themselves through ReadFrom, the method that lets the generic
 * ReadValue accept them inside vectors and maps. The top-level records add a static Load, which
 * returns a shared pointer to const, or null after a logged error. Enumerator numbers are part of
 * the asset format, so renumbering them changes what existing files mean.
 */
#pragma once
// The sound, vibration and notification tables and the combat kit's weapon preset. Clips are
// named by asset path. Dictionaries are JSON objects keyed by the enumeration's number.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/app/configs/ConfigReader.h"

namespace tarnwick {

// Clip must be present in the asset. Volume lies in 0 to 1 and stays at 1 when absent.
struct AudioClipParameters {
    std::string Clip;
    float Volume = 1;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

enum class MusicTypes { DefaultMusic = 0 };
enum class SoundTypes { UIButtonClick = 0, PlaceHolder1 = 1, PlaceHolder2 = 2, PlaceHolder3 = 3 };

// Loading doesn't demand an entry for every enumerator, so a lookup in either map has to allow for
// a missing one.
struct SoundsConfig {
    std::map<MusicTypes, AudioClipParameters> Music;
    std::map<SoundTypes, AudioClipParameters> Sounds;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const SoundsConfig> Load(const std::filesystem::path& path);
};

// No member has the number 0, so a zero-initialized value matches none of these.
enum class VibrationsTypes { UIButtonClick = 1, LightImpact = 2, MediumImpact = 3, HeavyImpact = 4 };

// Every field may be absent. Duration can't be negative after a load, while HapticType and
// Strength take any 32-bit integer.
struct VibrationParameters {
    std::int32_t HapticType = 0;
    bool UseCustom = false;
    std::int32_t Duration = 0;
    std::int32_t Strength = 0;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct VibrationsConfig {
    std::map<VibrationsTypes, VibrationParameters> Vibrations;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const VibrationsConfig> Load(const std::filesystem::path& path);
};

// The accepted number 0 is written out twice in the reading code, as the bounds for
// NotificationChannels and as the test for NotificationData::Channel; both must follow a new
// member.
enum class NotificationChannel { Default = 0 };

struct NotificationChannelData {
    std::string Id, Name, Description;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct NotificationData {
    std::string Title, Text, SmallIconIdentifier, LargeIconIdentifier;
    std::int32_t DelayInMinutes = 0, DebugDelayInMinutes = 0;
    bool Repeatable = false;
    // Checked against the enumeration only, so NotificationChannels may hold no entry for it.
    NotificationChannel Channel = NotificationChannel::Default;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct NotificationsConfig {
    std::map<NotificationChannel, NotificationChannelData> NotificationChannels;
    std::string DefaultSmallIconIdentifier;
    std::string DefaultLargeIconIdentifier;
    std::vector<NotificationData> DefaultLaunchNotifications;
    std::vector<NotificationData> LaunchFromNotificationNotifications;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const NotificationsConfig> Load(const std::filesystem::path& path);
};

struct WeaponPreset {
    float FireInterval = 0, BulletsVelocity = 0, BulletDamage = 0, ImpactDuration = 0, BulletDespawnTime = 0;
    bool ShootThrough = false;
    std::int32_t AdditionalBulletsCount = 0;
    float BetweenBulletsAngle = 0;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const WeaponPreset> Load(const std::filesystem::path& path);
};

}  // namespace tarnwick
