#pragma once
// The source of real time. The engine reads it once per frame; tests inject a ManualClock
// and move it explicitly, so every timing rule is checked without sleeping.
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary, fixed origin; never goes backwards.
    virtual double Now() const = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) {
        if (seconds > 0) _now += seconds;
    }

private:
    double _now = 1000.0;
};

}  // namespace engine
