#pragma once
// The maker-server channel: each event is one POST of {"action","appid","data"} to the game
// service's "/analysis/event".
#include <string>

#include "services/analytics/XAnalyticsDict.h"

namespace orvik {

class XAnalytics_MyServer {
public:
    static void Init(const XDict& conf);
    static bool IsInit();
    static std::string EventUrl();
    static void SendEvent(const std::string& action, const XDict& customData);
};

}  // namespace orvik
