#pragma once
// Device tools. Desktops have no vibration motor, so the vibration is a no-op here.
#include <cstdint>

namespace orvik {

class OrvikTools {
public:
    // Both arguments are ignored; the device's default vibration runs once.
    static void Vibrate(std::int32_t type, std::int32_t repeat);
};

}  // namespace orvik
