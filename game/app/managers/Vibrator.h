#pragma once
// The device's vibration motor as MVibrations drives it. The desktop has none: its vibrator
// answers that it has no haptic patterns and does nothing, silently.
namespace tarnwick {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual bool SupportsHapticPatterns() const = 0;
    virtual void PlayHaptic(int hapticType) = 0;
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
};

class DesktopVibrator final : public Vibrator {
public:
    bool SupportsHapticPatterns() const override { return false; }
    void PlayHaptic(int) override {}
    void Vibrate(int, int) override {}
};

}  // namespace tarnwick
