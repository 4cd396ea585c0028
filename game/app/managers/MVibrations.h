#pragma once
// Haptic or plain vibrations picked by key from the vibration configuration, gated by the
// player's vibration switch (MData.VibrationEnabled). Every button press inside a UI entity plays
// UIButtonClick. Plain vibrations closer than 0.011 s of scaled time are merged into one.
#include <memory>

#include "engine/rx/ReactiveProperty.h"
#include "framework/core/managers/Manager.h"
#include "game/app/configs/FeedbackConfigs.h"
#include "game/app/managers/Vibrator.h"

namespace tarnwick {

class MVibrations : public quillon::Manager<MVibrations> {
public:
    engine::ReactiveProperty<bool> VibrationsEnabled{false};

    std::shared_ptr<const VibrationsConfig> _vibrationsConfig;
    bool _enableLog = false;

    // The desktop's silent vibrator unless the platform hands in its own.
    void SetVibrator(std::shared_ptr<Vibrator> vibrator) { _vibrator = std::move(vibrator); }

    void PlayVibration(VibrationsTypes vibrationType) { PlayVibrationImplementation(vibrationType); }

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override {}

private:
    friend class Vibrations;
    void PlayVibrationImplementation(VibrationsTypes vibrationType);

    std::shared_ptr<Vibrator> _vibrator = std::make_shared<DesktopVibrator>();
    float _lastVibrationStartTime = 0;
};

}  // namespace tarnwick
