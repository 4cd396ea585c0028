/*
 * Turns set Unix times into local dates in zones of a fixed offset and compares every field, so
 * the results don't depend on the machine's own time zone.
 */
#include "features/calendar/LocalCalendar.h"

#include <gtest/gtest.h>

namespace {

using features::LocalZone;
using features::ToLocalDate;

TEST(LocalCalendar, DatesWeekdaysAndDaysOfTheYearInAFixedZone) {
    struct Case {
        std::int64_t unix, offset, year;
        int month, day, weekday, dayOfYear;
    };
    // Weekdays count from Sunday as 0 and days of the year from 1, so 1970-01-01, a Thursday,
    // gives 4 and 1. An offset of one second below zero must land in 1969.
    const Case cases[] = {
        {0, 0, 1970, 1, 1, 4, 1},
        {0, -1, 1969, 12, 31, 3, 365},
        {951782400, 0, 2000, 2, 29, 2, 60},
        {2147483648LL, 0, 2038, 1, 19, 2, 19},  // past the 32-bit seconds
        {4102444800LL, 0, 2100, 1, 1, 5, 1},
        {1735660800LL, 8 * 3600, 2025, 1, 1, 3, 1},  // midnight in China is 16:00 UTC the day before
        {1735660799LL, 8 * 3600, 2024, 12, 31, 2, 366},
        {1735660799LL, 0, 2024, 12, 31, 2, 366},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unix);
        const features::LocalDate d = ToLocalDate(c.unix, LocalZone::Fixed(c.offset));
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
        EXPECT_EQ(d.weekday, c.weekday);
        EXPECT_EQ(d.dayOfYear, c.dayOfYear);
    }
}

}  // namespace
