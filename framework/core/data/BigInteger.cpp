/*
 * Converts GMP integers to and from decimal text and JSON. JSON strings are read by the same
 * TryParseBigInteger as plain text, so both follow one grammar. The serializer functions at the
 * end build on these helpers and turn a failed read into an exception.
 */
#include "framework/core/data/BigInteger.h"

#include <cmath>
#include <limits>

namespace quillon {

bool TryParseBigInteger(std::string_view text, mpz_class& out) {
    std::size_t start = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) start = 1;
    if (start == text.size()) return false;
    // Digits are checked here because GMP's set_str would skip white space inside the text.
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // set_str takes '-' but not '+', so only the plus is dropped: "+15" is parsed as "15".
    std::string digits(text.substr(text[0] == '+' ? 1 : 0));
    mpz_class parsed;
    if (parsed.set_str(digits, 10) != 0) return false;
    out = std::move(parsed);
    return true;
}

std::optional<mpz_class> ParseBigInteger(std::string_view text) {
    mpz_class value;
    if (!TryParseBigInteger(text, value)) return std::nullopt;
    return value;
}

std::string ToDecimalString(const mpz_class& value) {
    return value.get_str(10);
}

bool TryReadBigInteger(const nlohmann::json& node, mpz_class& out) {
    if (node.is_string()) return TryParseBigInteger(node.get_ref<const std::string&>(), out);
    // Must come before the signed test, which is also true for unsigned nodes and would lose
    // values above the int64 maximum.
    if (node.is_number_unsigned()) {
        out = mpz_class(std::to_string(node.get<std::uint64_t>()), 10);
        return true;
    }
    if (node.is_number_integer()) {
        out = mpz_class(std::to_string(node.get<std::int64_t>()), 10);
        return true;
    }
    if (node.is_number_float()) {
        const double d = node.get<double>();
        // GMP can't hold infinity or NaN, so they are refused before the conversion; 2.0 passes,
        // 2.5 does not.
        if (!std::isfinite(d) || std::trunc(d) != d) return false;
        out = mpz_class(d);
        return true;
    }
    return false;
}

nlohmann::json BigIntegerToJsonString(const mpz_class& value) {
    return ToDecimalString(value);
}

bool TryBigIntegerToJsonNumber(const mpz_class& value, nlohmann::json& out) {
    static const mpz_class minI64(std::to_string(std::numeric_limits<std::int64_t>::min()), 10);
    static const mpz_class maxU64(std::to_string(std::numeric_limits<std::uint64_t>::max()), 10);
    // Negative values must fit int64 and the others uint64, so the conversions below can't
    // overflow.
    if (value < minI64 || value > maxU64) return false;
    const std::string text = ToDecimalString(value);
    if (value < 0)
        out = static_cast<std::int64_t>(std::stoll(text));
    else
        out = static_cast<std::uint64_t>(std::stoull(text));
    return true;
}

}  // namespace quillon

namespace nlohmann {

void adl_serializer<mpz_class>::to_json(json& node, const mpz_class& value) {
    node = quillon::ToDecimalString(value);
}

void adl_serializer<mpz_class>::from_json(const json& node, mpz_class& value) {
    if (!quillon::TryReadBigInteger(node, value))
        throw json::type_error::create(302, "expected a decimal integer, got " + node.dump(), &node);
}

}  // namespace nlohmann
