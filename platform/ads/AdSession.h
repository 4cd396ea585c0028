#pragma once
// One rewarded video on screen. Its countdown runs in real time on the engine's clock; watching
// it to the end earns the reward, and the close button ends it (early or after the end).
#include <functional>

namespace platform {

class AdSession {
public:
    AdSession(int adUnitId, double durationSeconds, double startedAt, std::function<void()> onClose)
        : _adUnitId(adUnitId),
          _duration(durationSeconds),
          _startedAt(startedAt),
          _onClose(std::move(onClose)) {}

    int AdUnitId() const { return _adUnitId; }
    double Duration() const { return _duration; }
    // Whole seconds are what the overlay shows; this is the exact remainder at `now`.
    double Remaining(double now) const;
    // The countdown reached zero (the reward is earned).
    bool Finished() const { return _finished; }
    bool Open() const { return _open; }
    // The close button: ends the video; early, it earns nothing.
    void Close();
    // Moves the countdown to `now`; true exactly once, when it reaches zero.
    bool Advance(double now);

private:
    int _adUnitId;
    double _duration;
    double _startedAt;
    std::function<void()> _onClose;
    bool _finished = false;
    bool _open = true;
};

}  // namespace platform
