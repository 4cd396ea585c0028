#pragma once
// Fades the main interface in at start and keeps the balance in the store: "Money" is written on
// every change of the balance, so whatever flushes the store next (a purchase's own flush
// included) carries the balance of that moment; the store is flushed every 10 s, on pause and
// on quit.
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class MData;

class GameInitController : public quillon::MBWithLog {
public:
    static constexpr double AutosaveSeconds = 10;
    // "0" turns the timed save off (for test runs); pauses and quits still save.
    static constexpr const char* AutosaveSetting = "dev.autosave";

    engine::Ref<engine::CanvasGroup> MainUICG;
    engine::Ref<MData> mData;

    // Writes the balance under "Money" (without a flush).
    static void WriteMoney(const MData& data);

protected:
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine Autosave();
    void SaveNow();

    engine::CompositeDisposable _subscriptions;
};

}  // namespace tarnwick
