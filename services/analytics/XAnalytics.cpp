/*
 * Routes analytics calls to two channels, the own server and the TA SDK, according to the enabled
 * type flags. Global values are kept in memory, saved as one JSON text in the preferences and
 * mirrored to the SDK as super properties. Delayed events run as coroutines that choose their
 * channels at the moment of sending. Init sets the flags that the other calls depend on, so SDK
 * calls made before it has enabled TA are skipped.
 */
#include "services/analytics/XAnalytics.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "services/analytics/XAnalytics_MyServer.h"
#include "services/analytics/XAnalytics_TA.h"
#include "services/storage/XPrefstore.h"

namespace orvik {

namespace {
// These names address data already saved on devices, so changing one loses touch with what was
// stored under it.
constexpr const char* KeyAppid = "xa.appid";
constexpr const char* KeyGlobalValues = "xa.globalValues";
constexpr const char* KeyEventPrefix = "xa.event.";

// Null and the empty string are refused; 0, false and an empty object pass.
bool IsRefusedValue(const XDict& value) {
    return value.is_null() || (value.is_string() && value.get<std::string>().empty());
}
// Returns a string without the quotes that dump() would add, for readable log messages.
std::string PlainText(const XDict& value) {
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : value.dump();
}
XDict One(const std::string& key, const XDict& value) {
    XDict d = XDict::object();
    d[key] = value;
    return d;
}
}  // namespace

bool XAnalytics::SdkOn() const {
    return HasFlag(_enableAnalyticsType, XAnalyticsType::TA);
}

// Enables the requested channels, starts them and records appid and version as global values.
// Configuration that is not an object counts as empty.
void XAnalytics::Init(const std::string& appid, const std::string& version, XAnalyticsType analyticsType,
                      const XDict& conf, bool enableEditer) {
    (void)enableEditer;
    const XDict config = conf.is_object() ? conf : XDict::object();
    if (appid.empty()) {
        _enableAnalyticsType = XAnalyticsType::NULL_;
        engine::Log::Error("====XAnalytics Init Error: appid is null====");
        return;
    }
    _appid = appid;
    XPrefstore::SetString(KeyAppid, appid);
    // Set before the calls below, because EnableLog and SetGlobalValue consult it to decide
    // whether to reach the SDK. The SDK is started before them for the same reason.
    _enableAnalyticsType = analyticsType;
    if (HasFlag(analyticsType, XAnalyticsType::Orvik)) XAnalytics_MyServer::Init(config);
    if (HasFlag(analyticsType, XAnalyticsType::TA)) XAnalytics_TA::Init(config);
    // Each Init turns logging off, so a caller who wants it must call EnableLog(true) afterwards.
    EnableLog(false);
    SetGlobalValue(VALUE_KEY_appid, appid, true);
    if (!version.empty()) SetGlobalValue(VALUE_KEY_version, version, true);
}

void XAnalytics::EnableLog(bool state) {
    LogState = state;
    if (SdkOn()) XAnalytics_TA::EnableLog(state);
}

// Falls back to the saved appid, so an earlier run's value is available before Init.
std::string XAnalytics::GetAppid() {
    if (_appid.empty()) _appid = XPrefstore::GetString(KeyAppid, "");
    return _appid;
}

void XAnalytics::LoadGlobalValues() {
    if (_globalLoaded) return;
    _globalLoaded = true;
    // With exceptions turned off, damaged text parses to a discarded value, which is not an object
    // and so becomes an empty set.
    XDict parsed = XDict::parse(XPrefstore::GetString(KeyGlobalValues, "{}"), nullptr, false);
    _globalValue = parsed.is_object() ? parsed : XDict::object();
}

void XAnalytics::StoreGlobalValues() {
    XPrefstore::SetString(KeyGlobalValues, _globalValue.dump());
}

// Checks, loads, changes memory, saves, then tells the SDK. A false result means either a refused
// argument, which is logged, or an existing key kept because replaceExisted is false, which is
// not.
bool XAnalytics::SetGlobalValue(const std::string& key, const XDict& value, bool replaceExisted) {
    if (key.empty() || IsRefusedValue(value)) {
        engine::Log::Error("====XAnalytics SetGlobalValue Error: params is error==key:[" + key + "] value:[" +
                           PlainText(value) + "]==");
        return false;
    }
    // Must come before the change: saving writes the whole set, so without the earlier values
    // loaded the new key would replace them all.
    LoadGlobalValues();
    if (!replaceExisted && _globalValue.contains(key)) return false;
    _globalValue[key] = value;
    StoreGlobalValues();
    if (SdkOn()) XAnalytics_TA::SetSuperProperties(One(key, value));
    return true;
}

bool XAnalytics::SetGlobalValueOnce(const std::string& key, const XDict& value) {
    return SetGlobalValue(key, value, false);
}

XDict XAnalytics::GetGlobalValue(const std::string& key, const XDict& defaultValue) {
    if (key.empty()) return defaultValue;
    LoadGlobalValues();
    auto it = _globalValue.find(key);
    return it != _globalValue.end() ? *it : defaultValue;
}

bool XAnalytics::ContainsGlobalValue(const std::string& key) {
    if (key.empty()) return false;
    LoadGlobalValues();
    return _globalValue.contains(key);
}

void XAnalytics::ClearGlobalValue() {
    // Marks the set as loaded, since the empty one now replaces whatever was saved.
    _globalLoaded = true;
    _globalValue = XDict::object();
    StoreGlobalValues();
    if (SdkOn()) XAnalytics_TA::ClearSuperProperties();
}

// Gives a reference to the live set, not a copy, so later changes show through it.
const XDict& XAnalytics::GetGlobalValueAll() {
    LoadGlobalValues();
    return _globalValue;
}

void XAnalytics::SendEventAsync(const std::string& action, const XDict& customData, int delaySeconds,
                                XAnalyticsType analyticsType) {
    if (action.empty()) {
        engine::Log::Error("====XAnalytics SendEventAsync Error: action is null====");
        return;
    }
    StartRoutine(SendLater(action, customData, delaySeconds, analyticsType));
}

void XAnalytics::SendEventOnceAsync(const std::string& action, const XDict& customData, int delaySeconds,
                                    XAnalyticsType analyticsType) {
    if (action.empty()) {
        engine::Log::Error("====XAnalytics SendEventOnceAsync Error: action is null====");
        return;
    }
    const std::string marker = KeyEventPrefix + action;
    if (XPrefstore::HasKey(marker)) return;
    // Marked before the delay starts, so a second call during the wait is dropped. The event goes
    // out at most once, and the mark stays even if the program ends before sending.
    XPrefstore::SetInt(marker, 1);
    SendEventAsync(action, customData, delaySeconds, analyticsType);
}

// Takes the action and data by value, because the coroutine may resume after the caller's strings
// are gone.
engine::Routine XAnalytics::SendLater(std::string action, XDict customData, int delaySeconds,
                                      XAnalyticsType requested) {
    // Delays of 0 or less do not suspend.
    if (delaySeconds >= 1) co_await engine::Delay(delaySeconds);
    // Computed after the wait, so the channels enabled at that moment count. With only TA enabled
    // and both requested, only TA receives the event.
    const XAnalyticsType live = _enableAnalyticsType & requested;
    if (HasFlag(live, XAnalyticsType::Orvik)) XAnalytics_MyServer::SendEvent(action, customData);
    // The SDK gets an empty object in place of data that is not an object, while the own server
    // receives the data unchanged.
    if (HasFlag(live, XAnalyticsType::TA) && XAnalytics_TA::IsInit())
        XAnalytics_TA::Track(action, customData.is_object() ? customData : XDict::object());
}

// Goes to the SDK alone, at once and without data; the own server is reached through
// SendEventAsync.
void XAnalytics::Track(const std::string& eventName) {
    if (eventName.empty()) {
        engine::Log::Error("====XAnalytics Track Error: eventName is null====");
        return;
    }
    if (SdkOn()) XAnalytics_TA::Track(eventName);
}

void XAnalytics::TimeEvent(const std::string& eventName) {
    if (eventName.empty()) {
        engine::Log::Error("====XAnalytics TimeEvent Error: eventName is null====");
        return;
    }
    if (SdkOn()) XAnalytics_TA::TimeEvent(eventName);
}

bool XAnalytics::Login(const std::string& userid) {
    if (userid.empty()) {
        engine::Log::Error("====XAnalytics Login Error: userid is null====");
        return false;
    }
    // Saved as a global value too, so the id survives a restart even when the SDK is off.
    SetGlobalValue(VALUE_KEY_userid, userid, true);
    if (SdkOn()) XAnalytics_TA::Login(userid);
    return true;
}

// Refuses null but, unlike SetGlobalValue, accepts an empty string. True means the arguments were
// valid, and is also returned when the SDK is off and nothing was sent.
bool XAnalytics::UserSet(const std::string& key, const XDict& value) {
    if (key.empty() || value.is_null()) {
        engine::Log::Error("====XAnalytics UserSet Error: params is null====");
        return false;
    }
    if (SdkOn()) XAnalytics_TA::UserSet(One(key, value));
    return true;
}

bool XAnalytics::UserSetOnce(const std::string& key, const XDict& value) {
    if (key.empty() || value.is_null()) {
        engine::Log::Error("====XAnalytics UserSetOnce Error: params is null====");
        return false;
    }
    if (SdkOn()) XAnalytics_TA::UserSetOnce(One(key, value));
    return true;
}

void XAnalytics::OnShow() {
    if (SdkOn()) XAnalytics_TA::OnShow();
}

void XAnalytics::OnHide() {
    if (SdkOn()) XAnalytics_TA::OnHide();
}

}  // namespace orvik
