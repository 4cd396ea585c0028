#pragma once
// The analytics-SDK channel: forwards to the SDK and reports the app's show and hide itself,
// with a "ta_app_end" duration every 60 seconds of game time while shown.
#include <string>

#include "services/analytics/XAnalyticsDict.h"

namespace orvik {

class XAnalytics_TA {
public:
    static constexpr const char* Event_app_show = "app_show";
    static constexpr const char* Event_app_hide = "app_hide";
    static constexpr const char* Event_app_end = "ta_app_end";

    static void Init(const XDict& conf);
    static bool IsInit();
    static void OnShow();
    static void OnHide();
    static void Track(const std::string& eventName);
    static void Track(const std::string& eventName, const XDict& properties);
    static void TimeEvent(const std::string& eventName);
    static void Login(const std::string& userid);
    static void UserSet(const XDict& properties);
    static void UserSetOnce(const XDict& properties);
    static void SetSuperProperties(const XDict& properties);
    static void ClearSuperProperties();
    static void EnableLog(bool state);
};

}  // namespace orvik
