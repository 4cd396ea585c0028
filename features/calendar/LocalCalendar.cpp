/*
 * Turns a unix time into a calendar date in integer arithmetic alone. A LocalZone supplies the
 * offset for that moment, from the C library or as a constant; ToLocalDate adds it, cuts the sum
 * into whole days and derives every field of the date from that day number.
 */
#include "features/calendar/LocalCalendar.h"

#include <ctime>

namespace features {

namespace {
constexpr std::int64_t kDay = 86400;

// Rounds down where C++ division truncates towards zero, so moments before 1970 land on the right
// day: -1 second gives day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool IsLeap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
}  // namespace

LocalZone LocalZone::Device() {
    return LocalZone([](std::int64_t unixSeconds) -> std::int64_t {
        const std::time_t t = static_cast<std::time_t>(unixSeconds);
        std::tm local{};
        if (!localtime_r(&t, &local)) return 0;
        return local.tm_gmtoff;
    });
}

LocalZone LocalZone::Fixed(std::int64_t offsetSeconds) {
    return LocalZone([offsetSeconds](std::int64_t) { return offsetSeconds; });
}

LocalDate ToLocalDate(std::int64_t unixSeconds, const LocalZone& zone) {
    // Days since 1970-01-01 in local time, then the civil date by the era arithmetic of the
    // proleptic Gregorian calendar (400-year eras of 146,097 days).
    const std::int64_t days = FloorDiv(unixSeconds + zone.Offset(unixSeconds), kDay);
    LocalDate date;
    date.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
    // Counts days from 0000-03-01 instead; with years that begin in March the leap day comes last
    // and cannot shift the months before it.
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doyFromMarch = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doyFromMarch + 2) / 153;
    date.day = static_cast<int>(doyFromMarch - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February (mp 10 and 11) close the March-based year, so their calendar year is
    // one higher.
    date.year = yoe + era * 400 + (date.month <= 2 ? 1 : 0);
    static constexpr int kBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    date.dayOfYear = kBeforeMonth[date.month - 1] + date.day + (date.month > 2 && IsLeap(date.year) ? 1 : 0);
    return date;
}

}  // namespace features
