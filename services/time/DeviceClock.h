#pragma once
// The device's wall clock, read off the engine's clock: the system time when the engine started
// plus the engine's real time since then, plus an offset (the player setting the clock ahead).
// On a manual clock it moves only when the test moves it.
namespace orvik {

class DeviceClock {
public:
    // Unix time in seconds, UTC, with fractions.
    static double UnixSeconds();
    // Shifts the device clock of the running engine by this many seconds.
    static void SetOffset(double seconds);
};

}  // namespace orvik
