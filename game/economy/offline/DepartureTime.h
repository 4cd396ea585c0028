#pragma once
// The stored moment the player was last seen, in unix seconds of the server clock, under
// "DepartureTime". It is written as decimal text of a 64-bit number, so it does not wrap in 2038
// as the 32-bit integer of older saves does; those are still read.
#include <cstdint>
#include <optional>

namespace tarnwick {

// None when absent or damaged (logged); a damaged value must not offer the longest absence.
std::optional<std::int64_t> ReadDepartureTime();
void WriteDepartureTime(std::int64_t unixSeconds);

}  // namespace tarnwick
