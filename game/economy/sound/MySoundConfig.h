#pragma once
// The money layer's clip list, by index: 0 coins or reward received, 1 button click, 2 panel
// closed, 3 success, 4 wheel spinning (looped), 5 tap coins flying; and the music loop of the
// music source. Clips are named by asset path.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/app/configs/ConfigReader.h"

namespace tarnwick {

struct MySoundEntry {
    std::string Name;
    std::string sound;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct MySoundConfig {
    static constexpr int RequiredSounds = 6;

    std::vector<MySoundEntry> Sounds;
    std::string Music;

    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const MySoundConfig> Load(const std::filesystem::path& path);
};

}  // namespace tarnwick
