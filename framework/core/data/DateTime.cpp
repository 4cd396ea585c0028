/*
 * Packs a date-time's ticks and kind into one 64-bit integer and unpacks it again, shifting values
 * of local kind by the zone's offset.
 */
#include "framework/core/data/DateTime.h"

#include <ctime>

namespace quillon {

namespace {
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// Ones in bits 0 to 61, leaving bits 62 and 63 for the kind.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

// The local zone's offset from UTC at the given UTC instant, in ticks.
std::int64_t LocalOffsetTicks(std::int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    // A failed conversion counts as no offset. Otherwise tm_gmtoff gives seconds east of UTC, so
    // 3600 becomes 36'000'000'000 ticks.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}
}  // namespace

std::int64_t DateTime::ToBinary() const {
    std::int64_t stored = ticks;
    if (kind == DateTimeKind::Local) stored -= LocalOffsetTicks(ticks);
    // Local is 2 and sets the top bit, so packed local times come out negative.
    const auto bits =
        (static_cast<std::uint64_t>(stored) & kTicksMask) | (static_cast<std::uint64_t>(kind) << 62);
    return static_cast<std::int64_t>(bits);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    const auto bits = static_cast<std::uint64_t>(packed);
    DateTime value;
    value.kind = static_cast<DateTimeKind>((bits >> 62) & 3);
    value.ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (value.kind == DateTimeKind::Local) value.ticks += LocalOffsetTicks(value.ticks);
    return value;
}

}  // namespace quillon
