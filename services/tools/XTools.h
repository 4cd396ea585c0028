#pragma once
// Start-up tools: boots the platform facade, counts rewarded videos (in the store and in
// analytics) and owns the player's local user id.
#include <string>

#include "services/analytics/XAnalyticsType.h"
#include "services/core/ServiceSingleton.h"
#include "services/tools/XToolsConf.h"

namespace orvik {

class XTools : public ServiceSingleton<XTools> {
public:
    static constexpr const char* ObjectName = "XTools";

    XAnalyticsType analyticsType = XAnalyticsType::NULL_;
    std::string adIdReward = "0000";
    std::string adIdInterstitial = "1111";

    // Null: logs and leaves the platform facade unstarted.
    void OnGameStart(const XToolsConf* conf);
    // First thing in every rewarded-video answer: the answer's flag and the reward's event name.
    void OnVideoAdShowed(bool state, const std::string& source);
    std::string GetUserID();
};

}  // namespace orvik

// The game's start-up configuration of the platform tools.
class XToolsData {
public:
    static void InitXTools();
};
