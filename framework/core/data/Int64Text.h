#pragma once
// The texts a 64-bit integer takes in the store. Each API writes one form:
// - DataManager's 64-bit bindings and its date-times: decimal, a leading '-' when negative;
// - Prefs.SetLong: standard Base64 with padding of the value's 8 bytes, least significant first,
//   always 12 characters ending in '='.
// A decimal text never holds '=' and Base64 of 8 bytes always does, so each reader also takes the
// other's form without ambiguity: a key written by one API reads as the same number through the
// other, never silently as the default.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// Without leading and trailing ASCII white space.
std::string_view TrimBlanks(std::string_view text);

// An optional sign and decimal digits that fit 64 bits; white space around them is accepted.
std::optional<std::int64_t> TryParseDecimalInt64(std::string_view text);

std::string Int64ToBase64(std::int64_t value);
// Strict standard Base64 with padding that decodes to exactly 8 bytes.
std::optional<std::int64_t> TryParseBase64Int64(std::string_view text);

}  // namespace quillon
