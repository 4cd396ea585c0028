/*
 * Forwards events and user properties to the analytics SDK and measures how long the app stays
 * shown. Init fills the engine's state, starts the SDK and then either hands show and hide
 * reporting to the SDK's auto tracking or calls OnShow itself. OnShow begins a timing and starts a
 * repeating routine on the XAnalytics instance; OnHide stops the routine and closes the last
 * timing. Calls made before Init has finished its setup are dropped rather than queued.
 */
#include "services/analytics/XAnalytics_TA.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "services/analytics/XAnalytics.h"
#include "services/core/ServiceSettings.h"

namespace orvik {

namespace {
using platform::AnalyticsSdk;

// The ids start from the service settings, and Init replaces only those that its conf names.
struct TaState {
    std::string taAppid = ServiceSettings::TaAppId();
    std::string taServerUrl = ServiceSettings::TaServerUrl();
    bool autoTrack = false;
    bool isInit = false;
    engine::TaskLifePtr postEventIE;
    // The behaviour that postEventIE was started on. The routine has to be stopped through that
    // same one, which may no longer exist, hence the Ref.
    engine::Ref<XAnalytics> repeatOwner;
};
TaState* State() {
    return engine::Engine::CurrentScoped<TaState>();
}
bool Live() {
    auto* s = State();
    return s && s->isInit;
}

// Each round closes the running timing, sends it and opens the next. An app shown for 150 seconds
// thus reports about 60 and 60 from here and the remaining 30 from OnHide. The wait comes first
// because OnShow has already opened the first timing. The loop has no exit of its own and runs
// until its owner stops it.
engine::Routine PostEventRepeat() {
    for (;;) {
        co_await engine::Delay(60);
        AnalyticsSdk::Track(XAnalytics_TA::Event_app_end);
        AnalyticsSdk::Flush();
        AnalyticsSdk::TimeEvent(XAnalytics_TA::Event_app_end);
        engine::Log::Info("====StartPostEventRepeat 定时执行成功====");
    }
}

void StopPostEventRepeat(TaState& s) {
    engine::Log::Info("====StopPostEventRepeat====");
    if (s.postEventIE) {
        if (auto* owner = s.repeatOwner.Get()) owner->StopRoutine(s.postEventIE);
        s.postEventIE.reset();
    }
}

void StartPostEventRepeat(TaState& s) {
    engine::Log::Info("====StartPostEventRepeat====");
    // OnShow can come twice with no OnHide between, for instance right after Init; without this
    // stop two loops would run and split each other's timings.
    if (s.postEventIE)
        if (auto* owner = s.repeatOwner.Get()) owner->StopRoutine(s.postEventIE);
    XAnalytics* owner = XAnalytics::Instance();
    s.repeatOwner = owner;
    s.postEventIE = owner->StartRoutine(PostEventRepeat());
}
}  // namespace

void XAnalytics_TA::Init(const XDict& conf) {
    auto* s = State();
    if (!s) return;
    if (conf.is_object()) {
        if (conf.contains("TaAppid"))
            s->taAppid =
                conf["TaAppid"].is_string() ? conf["TaAppid"].get<std::string>() : conf["TaAppid"].dump();
        if (conf.contains("TaServerUrl"))
            s->taServerUrl = conf["TaServerUrl"].is_string() ? conf["TaServerUrl"].get<std::string>()
                                                             : conf["TaServerUrl"].dump();
        // Only a JSON boolean counts here; the text "true" leaves the setting unchanged.
        if (conf.contains("AutoTrack") && conf["AutoTrack"].is_boolean())
            s->autoTrack = conf["AutoTrack"].get<bool>();
    }
    AnalyticsSdk::Init(s->taAppid, s->taServerUrl);
    // Has to be set before the OnShow call below, which returns early while it is false.
    s->isInit = true;
    if (s->autoTrack)
        AnalyticsSdk::EnableAutoTrack();
    else
        OnShow();
}

bool XAnalytics_TA::IsInit() {
    return Live();
}

void XAnalytics_TA::OnShow() {
    engine::Log::Info("====OnShow====");
    auto* s = State();
    if (!s || !s->isInit || s->autoTrack) return;
    AnalyticsSdk::Track(Event_app_show);
    AnalyticsSdk::TimeEvent(Event_app_end);
    AnalyticsSdk::Flush();
    StartPostEventRepeat(*s);
}

void XAnalytics_TA::OnHide() {
    engine::Log::Info("====OnHide====");
    auto* s = State();
    // Under auto tracking the SDK reports show and hide, so sending them here as well would count
    // them twice.
    if (!s || !s->isInit || s->autoTrack) return;
    // Stopped before the final events, so that the loop cannot open a new timing after the last
    // one is closed.
    StopPostEventRepeat(*s);
    AnalyticsSdk::Track(Event_app_hide);
    AnalyticsSdk::Track(Event_app_end);
    AnalyticsSdk::Flush();
}

void XAnalytics_TA::Track(const std::string& eventName) {
    if (!Live()) return;
    AnalyticsSdk::Track(eventName);
    AnalyticsSdk::Flush();
}

void XAnalytics_TA::Track(const std::string& eventName, const XDict& properties) {
    if (!Live()) return;
    AnalyticsSdk::Track(eventName, properties);
    AnalyticsSdk::Flush();
}

void XAnalytics_TA::TimeEvent(const std::string& eventName) {
    if (Live()) AnalyticsSdk::TimeEvent(eventName);
}

void XAnalytics_TA::Login(const std::string& userid) {
    if (!Live()) return;
    AnalyticsSdk::Login(userid);
    AnalyticsSdk::Flush();
}

void XAnalytics_TA::UserSet(const XDict& properties) {
    if (!Live()) return;
    AnalyticsSdk::UserSet(properties);
    AnalyticsSdk::Flush();
}

void XAnalytics_TA::UserSetOnce(const XDict& properties) {
    if (!Live()) return;
    AnalyticsSdk::UserSetOnce(properties);
    AnalyticsSdk::Flush();
}

// A call before Init is lost, since nothing here keeps the properties for later; the same goes for
// EnableLog.
void XAnalytics_TA::SetSuperProperties(const XDict& properties) {
    if (Live()) AnalyticsSdk::SetSuperProperties(properties);
}

void XAnalytics_TA::ClearSuperProperties() {
    if (Live()) AnalyticsSdk::ClearSuperProperties();
}

void XAnalytics_TA::EnableLog(bool state) {
    if (Live()) AnalyticsSdk::EnableLog(state);
}

}  // namespace orvik
