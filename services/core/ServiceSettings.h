#pragma once
// Deployment settings of the platform services, read from the settings file and the command
// line. Where the platform gave fixed values they are the defaults; addresses and credentials
// have none. Secrets are read here and never logged.
#include <string>

namespace orvik {

struct ServiceSettings {
    static constexpr const char* KeyGameServiceUrl = "game_service.base_url";
    static constexpr const char* KeyAppId = "platform.app_id";
    static constexpr const char* KeyAdIdReward = "platform.ad_id_reward";
    static constexpr const char* KeyAdIdInterstitial = "platform.ad_id_interstitial";
    static constexpr const char* KeyPublisherUrl = "publisher.server_url";
    static constexpr const char* KeyStorageEndpoint = "object_storage.endpoint";
    static constexpr const char* KeyStorageBucket = "object_storage.bucket";
    static constexpr const char* KeyStorageKeyId = "object_storage.access_key_id";
    static constexpr const char* KeyStorageSecret = "object_storage.access_key_secret";
    static constexpr const char* KeyTaAppId = "analytics.ta_appid";
    static constexpr const char* KeyTaServerUrl = "analytics.ta_server_url";

    // Scheme and host of the game service, without a trailing slash; empty: play offline.
    static std::string GameServiceUrl();
    static std::string AppId();
    static std::string AdIdReward();
    static std::string AdIdInterstitial();
    // Ends with a slash when set; request paths are appended unchanged.
    static std::string PublisherUrl();
    static std::string StorageEndpoint();
    static std::string StorageBucket();
    static std::string StorageKeyId();
    static std::string StorageSecret();
    static std::string TaAppId();
    static std::string TaServerUrl();
};

}  // namespace orvik
