#pragma once
// The wealth ranking's wire records, as the game service sends them. A board's money value may
// come as a JSON number or as a string of decimal digits; anything else fails the reply.
#include <cstdint>
#include <string>
#include <vector>

#include <gmpxx.h>
#include <nlohmann/json.hpp>

namespace features {

struct UserIndividualRanking {
    std::string userid, name, avatar, province, city;
    mpz_class value;
    std::string appid, rankid;
    std::int32_t index = 0;
};

struct ProvinceIndividualRanking {
    std::string appid, rankid, name;
    std::int32_t count = 0;
    std::string value;
    std::int32_t index = 0;
    std::vector<UserIndividualRanking> user;
};

struct UserRank {
    std::int32_t index = 0;
};

// Decimal digits, an optional leading minus; throws std::invalid_argument otherwise.
mpz_class ParseBigInteger(const std::string& text);

void from_json(const nlohmann::json& json, UserIndividualRanking& out);
void from_json(const nlohmann::json& json, ProvinceIndividualRanking& out);
void from_json(const nlohmann::json& json, UserRank& out);

}  // namespace features
