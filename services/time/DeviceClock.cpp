/*
 * Anchors the system time to the engine's clock at the first reading and counts on from there, so
 * later changes to the system clock do not show.
 */
#include "services/time/DeviceClock.h"

#include <chrono>
#include <optional>

#include "engine/core/Engine.h"

namespace orvik {

namespace {
double SystemUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
struct DeviceClockState {
    // Empty until the first reading, so SetOffset may come earlier without fixing the origin.
    std::optional<double> originUnix;  // system time at the engine's real-time zero
    double offset = 0;
};
}  // namespace

double DeviceClock::UnixSeconds() {
    engine::Engine* engine = engine::Engine::Current();
    // Without an engine the plain system time is answered and no offset applies.
    if (!engine) return SystemUnixSeconds();
    auto& state = engine->Scoped<DeviceClockState>();
    const double sinceStart = engine->RealtimeSinceStartup();
    // With the system at 1000 and the engine 5 seconds old, the origin is 995; at 8 seconds the
    // answer is 1003 plus the offset.
    if (!state.originUnix) state.originUnix = SystemUnixSeconds() - sinceStart;
    return *state.originUnix + sinceStart + state.offset;
}

// Replaces the offset and does not add to it: 60 and then 30 leaves 30.
void DeviceClock::SetOffset(double seconds) {
    if (auto* state = engine::Engine::CurrentScoped<DeviceClockState>()) state->offset = seconds;
}

}  // namespace orvik
