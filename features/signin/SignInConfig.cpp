/*
 * Loads the sign-in's day list from a JSON config: Load passes the file to LoadConfigFile with a
 * callback into ReadFrom, which reads the list and then checks its length.
 */
#include "features/signin/SignInConfig.h"

namespace features {

void MyOneDayItems::ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner) {
    tarnwick::Required(json, owner, "ItemsName_str", ItemsName_str);
    tarnwick::Required(json, owner, "ItemsIcon_spr", ItemsIcon_spr);
}

void SignInConfig::ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner) {
    tarnwick::Required(json, owner, "AllSignItems", AllSignItems);
    // The panel matches cells to entries by index, so a shorter or longer list is refused.
    tarnwick::RequireField(AllSignItems.size() == Days, owner + ".AllSignItems",
                           "should hold " + std::to_string(Days) + " days");
}

std::shared_ptr<const SignInConfig> SignInConfig::Load(const std::filesystem::path& path) {
    return tarnwick::LoadConfigFile<SignInConfig>(
        path, [](const tarnwick::ConfigJson& j, SignInConfig& c) { c.ReadFrom(j, "SignInConfig"); });
}

}  // namespace features
