/*
 * Declares the facade that callers use and the state that the channels read back from it. The
 * server channel takes the app id and the global values from the instance for each event it posts,
 * and asks LogState before logging a reply. The SDK channel uses the instance as the behaviour
 * that runs its repeating routine. Channels are chosen by flags, so one call can address one of
 * them or both.
 */
#pragma once
// The single entry point for analytics: events, user properties and persisted global values,
// routed to the channels that Init enabled and the call requested.
#include <string>

#include "engine/async/Task.h"
#include "services/analytics/XAnalyticsDict.h"
#include "services/analytics/XAnalyticsType.h"
#include "services/core/ServiceSingleton.h"

namespace orvik {

class XAnalytics : public ServiceSingleton<XAnalytics> {
public:
    static constexpr const char* ObjectName = "XAnalytics";
    static constexpr const char* Event_Activation = "Activation";
    static constexpr const char* Event_Active = "Active";
    static constexpr const char* Event_VideoAdShowed = "VideoAdShowed";
    static constexpr const char* VALUE_KEY_appid = "appid";
    static constexpr const char* VALUE_KEY_userid = "userid";
    static constexpr const char* VALUE_KEY_version = "version";

    // The server channel reads this when a reply arrives, not when the event is sent, so a change
    // also affects replies still under way.
    bool LogState = false;

    void Init(const std::string& appid, const std::string& version, XAnalyticsType analyticsType,
              const XDict& conf = XDict(), bool enableEditer = false);
    void EnableLog(bool state);
    std::string GetAppid();

    // Values are JSON scalars; null and empty text are refused.
    bool SetGlobalValue(const std::string& key, const XDict& value, bool replaceExisted);
    bool SetGlobalValueOnce(const std::string& key, const XDict& value);
    XDict GetGlobalValue(const std::string& key, const XDict& defaultValue);
    bool ContainsGlobalValue(const std::string& key);
    void ClearGlobalValue();
    // Hands out a reference, so a caller that needs the values later has to copy them, as the
    // server channel does while merging them into an event.
    const XDict& GetGlobalValueAll();

    void SendEventAsync(const std::string& action, const XDict& customData, int delaySeconds,
                        XAnalyticsType analyticsType);
    void SendEventOnceAsync(const std::string& action, const XDict& customData, int delaySeconds,
                            XAnalyticsType analyticsType);
    void Track(const std::string& eventName);
    void TimeEvent(const std::string& eventName);
    bool Login(const std::string& userid);
    bool UserSet(const std::string& key, const XDict& value);
    bool UserSetOnce(const std::string& key, const XDict& value);
    void OnShow();
    void OnHide();

    XAnalyticsType EnabledChannels() const { return _enableAnalyticsType; }

private:
    friend class XAnalytics_TA;
    bool SdkOn() const;
    void LoadGlobalValues();
    void StoreGlobalValues();
    // The text and the dictionary are taken by value because a coroutine keeps its parameters in
    // its own frame; references could dangle once the caller has returned during the delay.
    engine::Routine SendLater(std::string action, XDict customData, int delaySeconds,
                              XAnalyticsType requested);

    bool _enableEditer = false;
    std::string _appid;
    XDict _globalValue;
    bool _globalLoaded = false;
    // NULL_ has no bits set, so HasFlag gives false for either channel until another set is
    // stored.
    XAnalyticsType _enableAnalyticsType = XAnalyticsType::NULL_;
};

}  // namespace orvik
