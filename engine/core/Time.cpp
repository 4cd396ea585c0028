/*
 * Reads the clock values of whichever engine is current, through one lookup that the accessors
 * share; setters write straight into that engine's state and do nothing without one.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
const TimeState& State() {
    // The fallback holds the struct's defaults, so without an engine the time scale reads 1 and
    // the fixed step 0.02.
    static const TimeState idle{};
    Engine* engine = Engine::Current();
    return engine ? engine->TimeData() : idle;
}
}  // namespace

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return State().time;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::FixedUnscaledDeltaTime() {
    const auto& s = State();
    // A step of 0.02 at scale 0.5 spans 0.04 real seconds; a paused scale of 0 skips the division.
    return s.timeScale > 0 ? s.fixedDeltaTime / s.timeScale : s.fixedDeltaTime;
}
double Time::FixedTime() {
    return State().fixedTime;
}
double Time::RealtimeSinceStartup() {
    Engine* engine = Engine::Current();
    if (!engine) return 0;
    return engine->RealtimeSinceStartup();
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    if (Engine* engine = Engine::Current()) engine->TimeData().timeScale = scale < 0 ? 0 : scale;
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (Engine* engine = Engine::Current()) engine->TimeData().maximumDeltaTime = seconds;
}

}  // namespace engine
