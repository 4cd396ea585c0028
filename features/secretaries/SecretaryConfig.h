#pragma once
// The secretaries' authored data (assets/config/secretaries.json): the code prefix, one row per
// secretary in type order with its name, pictures and offline bonus, and the panel's two lists
// of lines. Pictures are asset paths relative to the asset folder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/app/configs/ConfigReader.h"

namespace features {

struct MySecretaryShow {
    std::string ItemsName_str;
    std::string ItemsIcon_spr;
    std::int32_t ItemCost_int = 0;
    std::int32_t ItemValueAdded_int = 0;
    float UpgradeItemValueAdded = 0;
    std::string ItemsShowAvatarspr;
    float offlineNums = 0;
    void ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner);
};

void ReadValue(const tarnwick::ConfigJson& node, const std::string& field, MySecretaryShow& out);

struct SecretaryConfig {
    std::string SecretaryName_str;
    // Part of the stored key names ("MyStBuy_Secretary_3"), so it never changes once shipped.
    std::string SecretaryCoding_str;
    std::vector<MySecretaryShow> MySecretaryItems;
    std::vector<std::string> SecretaryDialogue;
    std::vector<std::string> QMHDSecretaryDialogue;

    void ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner);
    // Null (logged) when the file is missing or wrong, or does not hold 27 rows.
    static std::shared_ptr<const SecretaryConfig> Load(const std::filesystem::path& path);
};

}  // namespace features
