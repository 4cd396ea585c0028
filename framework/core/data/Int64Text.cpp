/*
 * Reads and writes 64-bit integers as decimal text or as Base64 of their eight bytes. Both parsers
 * answer nullopt on bad input instead of throwing.
 */
#include "framework/core/data/Int64Text.h"

#include <charconv>
#include <stdexcept>

#include "services/crypto/Crypto.h"

namespace quillon {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

// The result is a view into the caller's characters and must not outlive them.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> TryParseDecimalInt64(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars refuses a leading '+', so "+7" is parsed as "7".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow arrives as an error; the end check refuses leftovers such as the "a" in "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Int64ToBase64(std::int64_t value) {
    std::string bytes(8, '\0');
    auto bits = static_cast<std::uint64_t>(value);
    // Shifting fixes the byte order on any machine: 258 gives 2, 1, then six zeros.
    for (auto& b : bytes) {
        b = static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
    return orvik::Crypto::Base64Encode(bytes);
}

std::optional<std::int64_t> TryParseBase64Int64(std::string_view text) {
    std::string bytes;
    try {
        bytes = orvik::Crypto::Base64Decode(std::string(text));  // strict: padding only at the end
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    if (bytes.size() != 8) return std::nullopt;
    std::uint64_t bits = 0;
    // Runs from byte 7 down to 0 to undo that order; the unsigned cast stops bytes above 127 from
    // sign-extending.
    for (std::size_t i = 8; i-- > 0;) bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int64_t>(bits);
}

}  // namespace quillon
