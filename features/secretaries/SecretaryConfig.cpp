/*
 * Turns the secretaries' JSON into one SecretaryConfig and checks it on the way. Load hands the
 * file to the shared reader with a callback into SecretaryConfig::ReadFrom, whose row list goes
 * through ReadValue to MySecretaryShow::ReadFrom. The owner string grows along that path, so a
 * complaint can name the exact field.
 */
#include "features/secretaries/SecretaryConfig.h"

#include "features/secretaries/MySecretary.h"

namespace features {

using tarnwick::Optional;
using tarnwick::Required;
using tarnwick::RequireField;

void MySecretaryShow::ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner) {
    Required(json, owner, "ItemsName_str", ItemsName_str);
    Required(json, owner, "ItemsIcon_spr", ItemsIcon_spr);
    Optional(json, owner, "ItemCost_int", ItemCost_int);
    Optional(json, owner, "ItemValueAdded_int", ItemValueAdded_int);
    Optional(json, owner, "UpgradeItemValueAdded", UpgradeItemValueAdded);
    Required(json, owner, "ItemsShowAvatarspr", ItemsShowAvatarspr);
    Required(json, owner, "offlineNums", offlineNums);
    // The offline bonus is a fraction, so 0.05 means 5 % and an authored 5 is refused.
    RequireField(offlineNums >= 0 && offlineNums <= 1, owner + ".offlineNums", "should lie in 0..1");
}

// Found by the list reader through the row's namespace.
void ReadValue(const tarnwick::ConfigJson& node, const std::string& field, MySecretaryShow& out) {
    RequireField(node.is_object(), field, "should be an object");
    out.ReadFrom(node, field);
}

void SecretaryConfig::ReadFrom(const tarnwick::ConfigJson& json, const std::string& owner) {
    Optional(json, owner, "SecretaryName_str", SecretaryName_str);
    Required(json, owner, "SecretaryCoding_str", SecretaryCoding_str);
    Required(json, owner, "MySecretaryItems", MySecretaryItems);
    // Rows follow type order and carry no type of their own, so a short list would leave later
    // secretaries without data.
    RequireField(MySecretaryItems.size() == SecretaryCount, owner + ".MySecretaryItems",
                 "should hold " + std::to_string(SecretaryCount) + " rows, one per secretary");
    Required(json, owner, "SecretaryDialogue", SecretaryDialogue);
    Required(json, owner, "QMHDSecretaryDialogue", QMHDSecretaryDialogue);
}

std::shared_ptr<const SecretaryConfig> SecretaryConfig::Load(const std::filesystem::path& path) {
    return tarnwick::LoadConfigFile<SecretaryConfig>(
        path, [](const tarnwick::ConfigJson& j, SecretaryConfig& c) { c.ReadFrom(j, "SecretaryConfig"); });
}

}  // namespace features
