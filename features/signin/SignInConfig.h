#pragma once
// The names and icons of the seven sign-in days, in day order. Icons are asset paths.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/app/configs/ConfigReader.h"

namespace features {

struct MyOneDayItems {
    std::string ItemsName_str;
    std::string ItemsIcon_spr;
    void ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner);
};

struct SignInConfig {
    static constexpr int Days = 7;

    std::vector<MyOneDayItems> AllSignItems;

    void ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner);
    // Null, logged, when the file is missing or does not hold exactly seven days.
    static std::shared_ptr<const SignInConfig> Load(const std::filesystem::path& path);
};

}  // namespace features
