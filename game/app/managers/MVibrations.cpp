/*
 * Copies the player's switch into VibrationsEnabled and turns vibration keys into calls on the
 * vibrator. Initialization needs the configuration first, then hooks up MData and the UI button
 * stream; both subscriptions end with LifetimeDisposables.
 */
#include "game/app/managers/MVibrations.h"

#include "engine/core/Time.h"
#include "engine/rx/AddTo.h"
#include "framework/core/managers/Managers.h"
#include "framework/ui/UIManager.h"
#include "game/app/managers/FeedbackNames.h"
#include "game/app/managers/MData.h"

namespace tarnwick {

engine::Task<void> MVibrations::ManagerInitialization() {
    if (!_vibrationsConfig) {
        LogError("VibrationsConfig is not stated");
        LogError("Couldn't initialize due to errors");
        // Leaving here means neither subscription is made.
        AbortRegistration();
        co_return;
    }
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    if (MData* d = data.Get()) {
        engine::AddTo(d->VibrationEnabled.Subscribe(
                          [this](const bool& enabled) { VibrationsEnabled.SetValue(enabled); }),
                      LifetimeDisposables);
    }
    engine::Ref<quillon::UIManager> ui = co_await quillon::Managers::ResolveAsync<quillon::UIManager>();
    if (quillon::UIManager* manager = ui.Get()) {
        engine::AddTo(manager->UiButtonClicked.Subscribe([this](const engine::Unit&) {
            PlayVibrationImplementation(VibrationsTypes::UIButtonClick);
        }),
                      LifetimeDisposables);
    }
}

// The log is written only past the switch and the lookup, so a disabled player switch stays silent
// even for a missing key.
void MVibrations::PlayVibrationImplementation(VibrationsTypes vibrationType) {
    if (!VibrationsEnabled.Value() || !_vibrationsConfig) return;
    auto it = _vibrationsConfig->Vibrations.find(vibrationType);
    if (it == _vibrationsConfig->Vibrations.end()) {
        LogError(NameOf(vibrationType) + " vibration is missing");
        return;
    }
    const VibrationParameters& p = it->second;
    if (_vibrator && _vibrator->SupportsHapticPatterns()) {
        _vibrator->PlayHaptic(p.HapticType);
    } else {
        // Each request on this path moves the stamp, even one that is skipped. With plain requests
        // at 1.000, 1.005 and 1.012 s only the first buzzes, as the third is measured against
        // 1.005. Custom entries ignore the gap but still restart it.
        const float now = static_cast<float>(engine::Time::TimeSinceStart());
        if (p.UseCustom) {
            if (_vibrator) _vibrator->Vibrate(p.Duration, p.Strength);
        } else if (static_cast<double>(now) - static_cast<double>(_lastVibrationStartTime) > 0.011) {
            if (_vibrator) _vibrator->Vibrate(25, 100);
        }
        _lastVibrationStartTime = now;
    }
    if (_enableLog) Log("Played " + NameOf(vibrationType) + " vibration");
}

}  // namespace tarnwick
