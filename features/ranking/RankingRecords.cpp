/*
 * Converts the ranking replies from JSON into records through the from_json hooks that
 * nlohmann::json calls on conversion. Each hook first insists on an object, then fills its fields
 * one at a time, so an absent key leaves the default in place. A wrong type throws and stops the
 * conversion.
 */
#include "features/ranking/RankingRecords.h"

#include <cmath>
#include <stdexcept>

#include "services/net/JsonInteger.h"

namespace features {

namespace {
// Missing or null fields keep their defaults; present ones must have the right type.
void Text(const nlohmann::json& json, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    out = it->get<std::string>();
}

void Int(const nlohmann::json& json, const char* key, std::int32_t& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    out = orvik::ReadInteger<std::int32_t>(*it);
}

// Null counts as zero. The unsigned test must come before the signed one, because nlohmann reports
// unsigned numbers as integers too and a value above the int64 range would be misread. A fraction
// loses its decimals, so 12.9 becomes 12.
mpz_class BigValue(const nlohmann::json& value) {
    if (value.is_null()) return 0;
    if (value.is_string()) return ParseBigInteger(value.get<std::string>());
    if (value.is_number_unsigned()) return mpz_class(std::to_string(value.get<std::uint64_t>()));
    if (value.is_number_integer()) return mpz_class(std::to_string(value.get<std::int64_t>()));
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // GMP has no infinity or NaN to convert to, so these are refused first.
        if (!std::isfinite(d)) throw std::invalid_argument("the value is not a finite number");
        return mpz_class(std::trunc(d));
    }
    throw std::invalid_argument("the value is neither a number nor a numeric text");
}
}  // namespace

mpz_class ParseBigInteger(const std::string& text) {
    std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    // Catches both an empty text and a lone minus: for "-" start is 1 and so is the size.
    if (text.size() == start) throw std::invalid_argument("an empty number");
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            throw std::invalid_argument("\"" + text.substr(0, 40) + "\" is not a number");
    return mpz_class(text, 10);
}

void from_json(const nlohmann::json& json, UserIndividualRanking& out) {
    if (!json.is_object()) throw std::invalid_argument("a board entry is not an object");
    Text(json, "userid", out.userid);
    Text(json, "name", out.name);
    Text(json, "avatar", out.avatar);
    Text(json, "province", out.province);
    Text(json, "city", out.city);
    if (auto it = json.find("value"); it != json.end()) out.value = BigValue(*it);
    Text(json, "appid", out.appid);
    Text(json, "rankid", out.rankid);
    Int(json, "index", out.index);
}

void from_json(const nlohmann::json& json, ProvinceIndividualRanking& out) {
    if (!json.is_object()) throw std::invalid_argument("a province entry is not an object");
    Text(json, "appid", out.appid);
    Text(json, "rankid", out.rankid);
    Text(json, "name", out.name);
    Int(json, "count", out.count);
    // A province total stays text, unlike a player's value: the number 1200 is kept as "1200", and
    // a string is taken over without a check of its digits.
    if (auto it = json.find("value"); it != json.end() && !it->is_null())
        out.value = it->is_string() ? it->get<std::string>() : it->dump();
    Int(json, "index", out.index);
    if (auto it = json.find("user"); it != json.end() && !it->is_null())
        out.user = it->get<std::vector<UserIndividualRanking>>();
}

void from_json(const nlohmann::json& json, UserRank& out) {
    if (!json.is_object()) throw std::invalid_argument("the rank is not an object");
    Int(json, "index", out.index);
}

}  // namespace features
