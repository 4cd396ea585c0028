/*
 * Merges an event's data with the facade's global values and posts the result as JSON. Init has to
 * run first, because SendEvent drops events until isInit is set. The state belongs to the current
 * engine, and each method copes with there being none. The reply is used for logging only, so a
 * failed post is not repeated here.
 */
#include "services/analytics/XAnalytics_MyServer.h"

#include <exception>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/XAnalytics.h"
#include "services/core/ServiceSettings.h"
#include "services/net/HttpUtils.h"
#include "services/net/ReplyLimits.h"

namespace orvik {

namespace {
struct MyServerState {
    std::optional<std::string> eventUrl;  // set by the conf; else the game service's endpoint
    bool isInit = false;
};
MyServerState* State() {
    return engine::Engine::CurrentScoped<MyServerState>();
}

// Strings are taken raw because dump() would wrap them in quotes and escape them; other values
// become their JSON text, so the number 5 gives "5".
std::string PlainText(const XDict& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}
}  // namespace

void XAnalytics_MyServer::Init(const XDict& conf) {
    auto* state = State();
    if (!state) return;
    // A later Init whose conf lacks this key keeps the URL set before.
    if (conf.is_object() && conf.contains("OrvikAnalyticsUrl"))
        state->eventUrl = PlainText(conf["OrvikAnalyticsUrl"]);
    state->isInit = true;
}

bool XAnalytics_MyServer::IsInit() {
    auto* state = State();
    return state && state->isInit;
}

std::string XAnalytics_MyServer::EventUrl() {
    auto* state = State();
    if (state && state->eventUrl) return *state->eventUrl;
    return ServiceSettings::GameServiceUrl() + "/analysis/event";
}

void XAnalytics_MyServer::SendEvent(const std::string& action, const XDict& customData) {
    if (!IsInit() || action.empty()) return;
    // dump() throws on strings that are not valid UTF-8; the handler logs that and the event is
    // dropped, so the caller's own flow goes on.
    try {
        XAnalytics* facade = XAnalytics::Instance();
        XDict data = XDict::object();
        if (customData.is_object())
            for (auto& [key, value] : customData.items()) data[key] = value;
        // Merged after the event's own entries, so the global value wins on a shared key: level 1
        // in the event and level 2 in the globals post level 2.
        for (auto& [key, value] : facade->GetGlobalValueAll().items()) data[key] = value;
        XDict body = XDict::object();
        body["action"] = action;
        body["appid"] = facade->GetAppid();
        body["data"] = data;
        // The reply can come after the facade is gone, so the callback keeps a Ref and tests it
        // instead of holding the raw pointer.
        engine::Ref<XAnalytics> owner(facade);
        HttpUtils::Instance()->Post(
            EventUrl(), body.dump(), [owner, action, data](bool ok, const std::string& text) {
                XAnalytics* self = owner.Get();
                if (!self || !self->LogState) return;
                std::string entries;
                for (auto& [key, value] : data.items()) {
                    if (!entries.empty()) entries += ", ";
                    entries += "[" + key + ", " + PlainText(value) + "]";
                }
                engine::Log::Info("====XAnalytics MyServer SendEvent==action:" + action +
                                  "==appid:" + self->GetAppid() + "==data:<" + entries + ">==state:" +
                                  (ok ? "True" : "False") + "==resDate:" + LoggedText(text) + "==");
            });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("====XAnalytics MyServer SendEvent error: ") + e.what() + "====");
    }
}

}  // namespace orvik
