/*
 * Feeds two counters in MData, one from a timed routine and one from the round-start event, both
 * set up during initialisation once MData has been awaited. The ad calls add the current
 * connection state to their arguments and pass them on to AppMetricaHelper::Track. The logging
 * switch lives with the running engine, so static code can read it without a manager.
 */
#include "game/app/analytics/MAnalytics.h"

#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/rx/AddTo.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/network/MNetwork.h"
#include "game/app/analytics/AppMetricaHelper.h"
#include "game/app/events/Events.h"
#include "game/app/managers/MData.h"

namespace tarnwick {

namespace {
struct LogSwitch {
    bool enabled = false;
};
}  // namespace

// Answers false when no engine is current, so a caller needs no check of its own.
bool MAnalytics::LogEnabled() {
    LogSwitch* s = engine::Engine::CurrentScoped<LogSwitch>();
    return s && s->enabled;
}

engine::Task<void> MAnalytics::ManagerInitialization() {
    if (LogSwitch* s = engine::Engine::CurrentScoped<LogSwitch>()) s->enabled = _logEnabled;
    _mData = co_await MData::ResolveAsync();
    // Stops with the manager: routines end when it is disabled.
    StartRoutine(CountPlaytime());
    engine::AddTo(Events::RoundStarted().Subscribe([this](const engine::Unit&) {
        if (MData* data = _mData.Get()) data->GamesPlayed.SetValue(data->GamesPlayed.Value() + 1);
    }),
                  LifetimeDisposables);
    engine::AddTo(Events::RoundFinished().Subscribe([](bool) {}), LifetimeDisposables);
}

// Started at 3.0, the first tick is due at 13.0; if the frame comes at 13.02, the next is still
// due at 23.0 and the wait is 9.98.
engine::Routine MAnalytics::CountPlaytime() {
    // Ticks on a fixed grid from the start, so frame lengths never add up to a lost tick.
    double nextTick = engine::Time::UnscaledTime() + PlaytimeTickSeconds;
    for (;;) {
        co_await engine::Delay(nextTick - engine::Time::UnscaledTime(), engine::TimeBase::Unscaled);
        // An early wake counts nothing and waits out the remainder.
        if (engine::Time::UnscaledTime() < nextTick) continue;
        nextTick += PlaytimeTickSeconds;
        // The deadline has already moved on, so a tick that finds no MData is skipped, not
        // retried.
        if (MData* data = _mData.Get())
            data->TotalPlaytime.SetValue(data->TotalPlaytime.Value() + static_cast<int>(PlaytimeTickSeconds));
    }
}

// The throw also leaves TrackAdTryShow and TrackAdShow, before their event is built.
int MAnalytics::GetConnection() const {
    quillon::MNetwork* network = quillon::Managers::Resolve<quillon::MNetwork>();
    if (!network) throw std::runtime_error("Failed to get connection! Couldn't resolve MNetwork!");
    return network->Status.Value() == quillon::MNetwork::InternetStatus::Reachable ? 1 : 0;
}

void MAnalytics::TrackAdTryShow(const std::string& type, const std::string& placement, bool readyState) {
    AppMetricaHelper::Track::AdAvailable(type, placement, readyState ? "success" : "not_available",
                                         GetConnection());
}

void MAnalytics::TrackAdShow(const std::string& type, const std::string& placement) {
    AppMetricaHelper::Track::AdStarted(type, placement, "start", GetConnection());
}

void MAnalytics::TrackAdWatch(const std::string&, const std::string&, bool) {}
void MAnalytics::TrackLeaveToMenu() {}

}  // namespace tarnwick
