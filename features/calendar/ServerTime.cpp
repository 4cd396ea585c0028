/*
 * Looks the clock instance up on every call, so callers move from device time to server time once
 * an instance exists.
 */
#include "features/calendar/ServerTime.h"

#include <chrono>

#include "services/time/XTimeManager.h"

namespace features {

std::int64_t ServerNow() {
    if (orvik::XTimeManager* clock = orvik::XTimeManager::Instance()) return clock->GetTime();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace features
