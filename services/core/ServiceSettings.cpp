/*
 * Looks up each value by its key on every call and caches nothing here; a key without a value
 * gives the fixed default or an empty text.
 */
#include "services/core/ServiceSettings.h"

#include "engine/app/Settings.h"

namespace orvik {

using engine::Settings;

std::string ServiceSettings::GameServiceUrl() {
    // Request paths are appended with their own leading slash, so trailing ones are removed here:
    // "host//" becomes "host". The emptiness test must come before back(), which is undefined on
    // an empty string; a text of slashes alone ends up empty.
    std::string url = Settings::Get(KeyGameServiceUrl, "");
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}
std::string ServiceSettings::AppId() {
    return Settings::Get(KeyAppId, "480236915702");
}
std::string ServiceSettings::AdIdReward() {
    return Settings::Get(KeyAdIdReward, "999000000");
}
std::string ServiceSettings::AdIdInterstitial() {
    return Settings::Get(KeyAdIdInterstitial, "999000000");
}
std::string ServiceSettings::PublisherUrl() {
    return Settings::Get(KeyPublisherUrl, "");
}
std::string ServiceSettings::StorageEndpoint() {
    return Settings::Get(KeyStorageEndpoint, "");
}
std::string ServiceSettings::StorageBucket() {
    return Settings::Get(KeyStorageBucket, "");
}
std::string ServiceSettings::StorageKeyId() {
    return Settings::Get(KeyStorageKeyId, "");
}
std::string ServiceSettings::StorageSecret() {
    return Settings::Get(KeyStorageSecret, "");
}
std::string ServiceSettings::TaAppId() {
    return Settings::Get(KeyTaAppId, "");
}
std::string ServiceSettings::TaServerUrl() {
    return Settings::Get(KeyTaServerUrl, "");
}

}  // namespace orvik
