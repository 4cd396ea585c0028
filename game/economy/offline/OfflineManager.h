#pragma once
// Remembers when the player was last seen (every 60 s and when the app goes to the background)
// and, at the next start, offers the per-second income for the time away, within `MinTime` and
// `MaxTime` and raised by the offline bonus of the secretaries. It reads the per-second income
// the income controller loaded on its own first frame, so it is created after that controller.
#include <gmpxx.h>

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class OfflinePanel;

// The server clock's unix seconds.
std::int64_t ServerNow();

class OfflineManager : public quillon::MBWithLog {
public:
    static constexpr double DepartureSeconds = 60;
    static constexpr double OfferDelay = 2;

    int MinTime = 300;   // an absence this long or shorter earns nothing
    int MaxTime = 7200;  // the longest absence paid
    engine::Ref<OfflinePanel> MyOfflinePanel;
    int OfflineTimeNums = 0;
    // The server clock's unix seconds (tests hand in their own).
    std::function<std::int64_t()> Now = ServerNow;

    // The summed offline bonus (0.1 = +10 %); setting it stores it under "Off_LineGain".
    static float AllOffLineGain();
    static void SetAllOffLineGain(float value);

    // seconds × income × g / 100, g = (bonus + 1) × 100 in single precision cut to an integer.
    static mpz_class OfflineAmount(int seconds, const mpz_class& incomePerSecond, float bonus);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine StoreDepartureEveryMinute();
    engine::Routine OfferLater();
};

}  // namespace tarnwick
