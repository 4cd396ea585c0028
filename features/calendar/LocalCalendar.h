#pragma once
// Calendar days of a moment in a time zone. The reward features count days from the server's
// unix time read in the device's zone; tests hand in a fixed zone so no result depends on the
// machine running them.
#include <cstdint>
#include <functional>

namespace features {

// A time zone as its offset from UTC, in seconds, at a given unix time (offsets change with
// daylight saving, so the moment matters).
class LocalZone {
public:
    using OffsetAt = std::function<std::int64_t(std::int64_t unixSeconds)>;

    // The device's zone, as the C library sees it.
    static LocalZone Device();
    static LocalZone Fixed(std::int64_t offsetSeconds);

    std::int64_t Offset(std::int64_t unixSeconds) const { return _offsetAt ? _offsetAt(unixSeconds) : 0; }

private:
    explicit LocalZone(OffsetAt offsetAt) : _offsetAt(std::move(offsetAt)) {}
    OffsetAt _offsetAt;
};

struct LocalDate {
    std::int64_t year = 1970;
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int weekday = 4;    // Sunday 0 .. Saturday 6
    int dayOfYear = 1;  // 1..366
};

// The local date of `unixSeconds` in `zone`; any 64-bit time, before 1970 or past 2038, converts.
LocalDate ToLocalDate(std::int64_t unixSeconds, const LocalZone& zone);

}  // namespace features
