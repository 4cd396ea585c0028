#pragma once
// Frame time as the game reads it. `TimeState` is owned by the running Engine; `Time` is the
// static facade over the current engine's state (all zero when no engine runs).
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;          // scaled time of the last frame
    float unscaledDeltaTime = 0;  // the last frame's real time, capped by maximumDeltaTime
    double time = 0;              // scaled time since start
    double unscaledTime = 0;
    double fixedTime = 0;  // scaled time at the last physics step
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart();
    static double UnscaledTime();
    static float FixedDeltaTime();
    // The real time one physics step stands for at the current time scale.
    static float FixedUnscaledDeltaTime();
    static double FixedTime();
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static void SetMaximumDeltaTime(float seconds);
};

}  // namespace engine
