#pragma once
// A date and time as 100 ns ticks since 0001-01-01 00:00 with a kind, and its signed 64-bit packed
// form (ticks in the low 62 bits, the kind in the top two; a local time is packed by its UTC ticks).
#include <cstdint>

namespace quillon {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t packed);
    bool operator==(const DateTime&) const = default;
};

}  // namespace quillon
