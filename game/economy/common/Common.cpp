/*
 * Builds service addresses by reading the host anew on each call and appending a fixed path, and
 * reports map unlocks to analytics. With an empty host the result is the bare path, such as
 * "/rank/setrank".
 */
#include "game/economy/common/Common.h"

#include "services/analytics/XAnalytics.h"
#include "services/core/ServiceSettings.h"

namespace tarnwick {

std::string Common::BaseURL() {
    return orvik::ServiceSettings::GameServiceUrl();
}
std::string Common::URL_GetUserInfo() {
    return BaseURL() + Path_GetUserInfo;
}
std::string Common::URL_SetRank() {
    return BaseURL() + Path_SetRank;
}
std::string Common::URL_GetRank() {
    return BaseURL() + Path_GetRank;
}
std::string Common::URL_GetUserRank() {
    return BaseURL() + Path_GetUserRank;
}
std::string Common::URL_GetDyCheck() {
    return BaseURL() + Path_GetDyCheck;
}

// Without an analytics instance the report is dropped, not queued, so buying an area never depends
// on it.
void Common::OnUnlockMap(std::int32_t count) {
    orvik::XAnalytics* analytics = orvik::XAnalytics::Instance();
    if (!analytics) return;
    orvik::XDict data = orvik::XDict::object();
    data["MapCount"] = count;
    analytics->SendEventAsync("UnlockMap", data, 0, orvik::XAnalyticsType::TA);
    analytics->UserSet("unlock_map", count);
}

}  // namespace tarnwick
