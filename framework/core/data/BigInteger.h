#pragma once
// Money amounts are GMP integers. Text and JSON conversions report failure instead of throwing,
// so a damaged save or config value never takes the frame loop down.
#include <gmpxx.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// Accepts an optional leading '-' or '+' followed by decimal digits only (no blanks, no base
// prefixes). Leaves `out` untouched and answers false for anything else.
bool TryParseBigInteger(std::string_view text, mpz_class& out);
std::optional<mpz_class> ParseBigInteger(std::string_view text);
// Plain decimal, a leading '-' when negative.
std::string ToDecimalString(const mpz_class& value);

// Reads a JSON integer, a JSON number with an integral value, or a string of decimal text.
// JSON numbers beyond 64 bits are parsed by the JSON library as doubles and arrive with a double's
// precision: amounts that must be exact belong in strings.
bool TryReadBigInteger(const nlohmann::json& node, mpz_class& out);
nlohmann::json BigIntegerToJsonString(const mpz_class& value);
// A JSON integer when the value fits 64 bits; otherwise false and `out` untouched.
bool TryBigIntegerToJsonNumber(const mpz_class& value, nlohmann::json& out);

}  // namespace quillon

// Lets records hold amounts: written as decimal text, read from a number or a string. A value of
// neither form raises the JSON library's type error, as any other malformed field does.
namespace nlohmann {
template <>
struct adl_serializer<mpz_class> {
    static void to_json(json& node, const mpz_class& value);
    static void from_json(const json& node, mpz_class& value);
};
}  // namespace nlohmann
