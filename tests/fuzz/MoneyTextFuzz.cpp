// Money amounts as decimal text (saves, configs, replies): a parse either leaves the value
// untouched or gives a value whose text parses back to it, and JSON forms round-trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "framework/core/data/BigInteger.h"

namespace {

// The value a strict sign-and-digits text names, in canonical form; empty for any other text.
std::string CanonicalDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return {};
    for (char c : text)
        if (c < '0' || c > '9') return {};
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) return "0";
    return (negative ? "-" : "") + std::string(text.substr(first));
}

void CheckJsonForms(const mpz_class& value) {
    mpz_class back;
    if (!quillon::TryReadBigInteger(quillon::BigIntegerToJsonString(value), back) || back != value)
        fuzz::Fail("JSON text form");
    nlohmann::json number;
    if (quillon::TryBigIntegerToJsonNumber(value, number)) {
        if (!quillon::TryReadBigInteger(number, back) || back != value) fuzz::Fail("JSON number form");
    }
    nlohmann::json record = {{"amount", value}};
    if (nlohmann::json::parse(record.dump())["amount"].get<mpz_class>() != value) fuzz::Fail("record field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::AsText(data, size);

    mpz_class value(12345);
    if (quillon::TryParseBigInteger(text, value)) {
        const std::string shown = quillon::ToDecimalString(value);
        const auto again = quillon::ParseBigInteger(shown);
        if (!again || *again != value) fuzz::Fail("text of a parsed amount parses back");
        const std::string canonical = CanonicalDecimal(text);
        if (!canonical.empty() && canonical != shown) fuzz::Fail("amount differs from its digits");
        CheckJsonForms(value);
    } else {
        if (value != 12345) fuzz::Fail("a failed parse changed the value");
        if (!CanonicalDecimal(text).empty()) fuzz::Fail("plain digits rejected");
    }

    // The same bytes as a JSON value: a number, a string, or anything else.
    const nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
    if (!node.is_discarded()) {
        mpz_class read(7);
        if (quillon::TryReadBigInteger(node, read)) {
            CheckJsonForms(read);
        } else if (read != 7) {
            fuzz::Fail("a failed JSON read changed the value");
        }
    }
    return 0;
}
