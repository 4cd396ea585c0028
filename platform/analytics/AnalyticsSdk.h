#pragma once
// The analytics SDK's stand-in: it accepts the SDK's calls and records each one to the log as
// "[AnalyticsSdk] <call> <data>". Events wait in a queue until Flush, as a real SDK's would.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class AnalyticsSdk {
public:
    using Properties = nlohmann::ordered_json;

    static void Init(const std::string& appId, const std::string& serverUrl);
    static void EnableAutoTrack();
    static void Track(const std::string& eventName);
    static void Track(const std::string& eventName, const Properties& properties);
    static void Flush();
    static void TimeEvent(const std::string& eventName);
    static void UserSet(const Properties& properties);
    static void UserSetOnce(const Properties& properties);
    static void SetSuperProperties(const Properties& properties);
    static void ClearSuperProperties();
    static void Login(const std::string& accountId);
    static void EnableLog(bool enabled);
};

}  // namespace platform
