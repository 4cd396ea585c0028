/*
 * Reads and writes the stored departure time, accepting both the decimal text written now and the
 * older integer form. The reader turns anything absent, malformed or not positive into an empty
 * result, so callers handle one failure case.
 */
#include "game/economy/offline/DepartureTime.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/app/data/SaveKeys.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

namespace {
// No decimal text looks like this, so it tells "not a text" from any stored text.
constexpr const char* NotAText = "\x01";
}  // namespace

std::optional<std::int64_t> ReadDepartureTime() {
    if (!orvik::Prefstore::HasKey(SaveKeys::DepartureTime)) return std::nullopt;
    const std::string text = orvik::Prefstore::GetString(SaveKeys::DepartureTime, NotAText);
    std::int64_t seconds = 0;
    // Getting the fallback back means the key exists but holds no text, so it is read as an
    // integer.
    if (text == NotAText) {
        seconds = orvik::Prefstore::GetInt(SaveKeys::DepartureTime, 0);  // the old 32-bit form
    } else {
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, seconds);
        // The whole text must be a number: "12a" stops before its end, and empty or overflowing
        // text sets the error.
        if (error != std::errc{} || at != end) {
            engine::Log::Error(std::string("[OfflineManager] 存档\"") + SaveKeys::DepartureTime +
                               "\"不是时间: \"" + text + "\"，不计离线收益");
            return std::nullopt;
        }
    }
    // from_chars accepts a minus sign, so negative times are turned away here.
    if (seconds <= 0) {
        engine::Log::Error(std::string("[OfflineManager] 存档\"") + SaveKeys::DepartureTime +
                           "\"不是有效时间: " + std::to_string(seconds) + "，不计离线收益");
        return std::nullopt;
    }
    return seconds;
}

void WriteDepartureTime(std::int64_t unixSeconds) {
    orvik::Prefstore::SetString(SaveKeys::DepartureTime, std::to_string(unixSeconds));
}

}  // namespace tarnwick
