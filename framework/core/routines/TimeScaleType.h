#pragma once
#include <cstdint>

namespace quillon {

// The time base of a frame-stepped routine.
enum class TimeScaleType : std::int32_t {
    NORMAL = 0,          // scaled frame time, every frame
    UNSCALED = 1,        // unscaled frame time, every frame
    FIXED = 2,           // scaled physics-step time, after every physics step
    FIXED_UNSCALED = 3,  // unscaled physics-step time, after every physics step
};

}  // namespace quillon
