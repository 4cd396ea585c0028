#pragma once
// Frames for tests that talk to a real socket: the engine steps without moving its manual clock,
// and each frame gives the peer's threads a millisecond of real time. Timing rules are never
// checked this way; they move the manual clock instead.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

namespace testing_support {

// Steps until the condition holds; false when it did not within the frame budget.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step(1, 0.0);
    }
    return done();
}

// Steps a fixed number of socket frames (to show that nothing more arrives).
inline void StepIdle(engine::Engine& engine, int frames = 50) {
    for (int i = 0; i < frames; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step(1, 0.0);
    }
}

}  // namespace testing_support
