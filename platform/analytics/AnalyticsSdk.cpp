/*
 * Turns analytics calls into log lines and keeps tracked events in a queue that Flush empties.
 * Both Track overloads go through Queue, which merges the super properties and a pending timer
 * into the event before it is written out as text. The queue, timers and super properties belong
 * to the current engine scope; without it Track and Flush do nothing, while the other calls still
 * log.
 */
#include "platform/analytics/AnalyticsSdk.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

namespace {
using Properties = AnalyticsSdk::Properties;
struct SdkState {
    bool inited = false;
    std::vector<std::string> queue;
    std::map<std::string, double> timers;  // event name -> real time its duration began
    Properties super = Properties::object();
};

SdkState* State() {
    return engine::Engine::CurrentScoped<SdkState>();
}
void Record(const std::string& text) {
    engine::Log::Info("[AnalyticsSdk] " + text);
}
double Now() {
    auto* e = engine::Engine::Current();
    return e ? e->RealtimeSinceStartup() : 0;
}

// Takes the properties by value, because it adds keys that the caller's object must not receive.
void Queue(const std::string& eventName, Properties properties) {
    auto* state = State();
    if (!state) return;
    // Super properties fill only missing keys, so a value given with the event wins.
    for (auto& [key, value] : state->super.items())
        if (!properties.contains(key)) properties[key] = value;
    auto timer = state->timers.find(eventName);
    if (timer != state->timers.end()) {
        // A timer serves one event: TimeEvent at 10.0 and Track at 12.5 give a duration of 2.5,
        // and the next Track of that name has none. This overwrites a duration the caller passed
        // in.
        properties["#duration"] = Now() - timer->second;
        state->timers.erase(timer);
    }
    std::string line = "track " + eventName + " " + properties.dump();
    state->queue.push_back(line);
    Record(line);
}
}  // namespace

void AnalyticsSdk::Init(const std::string& appId, const std::string& serverUrl) {
    if (auto* state = State()) state->inited = true;
    Record("init " + appId + " " + serverUrl);
}

void AnalyticsSdk::EnableAutoTrack() {
    Record("autotrack app_start app_end app_install");
}

void AnalyticsSdk::Track(const std::string& eventName) {
    Queue(eventName, Properties::object());
}

void AnalyticsSdk::Track(const std::string& eventName, const Properties& properties) {
    // Anything but a JSON object is replaced by an empty one, as keyed writes into an array or a
    // number would throw.
    Queue(eventName, properties.is_object() ? properties : Properties::object());
}

void AnalyticsSdk::Flush() {
    auto* state = State();
    if (!state) return;
    // The count is logged before clearing; nothing is sent anywhere.
    Record("flush " + std::to_string(state->queue.size()));
    state->queue.clear();
}

void AnalyticsSdk::TimeEvent(const std::string& eventName) {
    // Timing the same event again restarts its clock.
    if (auto* state = State()) state->timers[eventName] = Now();
    Record("time_event " + eventName);
}

void AnalyticsSdk::UserSet(const Properties& properties) {
    Record("user_set " + properties.dump());
}

void AnalyticsSdk::UserSetOnce(const Properties& properties) {
    Record("user_set_once " + properties.dump());
}

void AnalyticsSdk::SetSuperProperties(const Properties& properties) {
    if (auto* state = State())
        for (auto& [key, value] : properties.items()) state->super[key] = value;
    Record("super_properties " + properties.dump());
}

void AnalyticsSdk::ClearSuperProperties() {
    if (auto* state = State()) state->super = Properties::object();
    Record("clear_super_properties");
}

void AnalyticsSdk::Login(const std::string& accountId) {
    Record("login " + accountId);
}

void AnalyticsSdk::EnableLog(bool enabled) {
    Record(std::string("enable_log ") + (enabled ? "true" : "false"));
}

}  // namespace platform
