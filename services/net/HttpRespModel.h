#pragma once
// The game service's reply envelopes. Callers parse a success text with Parse and test the
// success field themselves: `ok` == "1" for the clock, `status` == 1 for the others.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "services/net/JsonInteger.h"

namespace orvik {

namespace detail {
// An empty or "null" text is a missing envelope; malformed JSON throws nlohmann::json::exception,
// and a number that does not fit its field throws std::out_of_range.
inline std::optional<nlohmann::json> ParseEnvelopeJson(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::invalid_argument("the reply is not a JSON object");
    return json;
}
// Integers are read strictly (JsonInteger.h): a number that does not fit fails the parse.
template <typename T>
void ReadField(const nlohmann::json& json, const char* key, std::optional<T>& into) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        into = ReadInteger<T>(*it);
    else
        into = it->template get<T>();
}
}  // namespace detail

template <typename T>
struct HttpRespModel {
    std::optional<std::string> ok;
    std::optional<T> data;
    std::int64_t time = 0;

    static std::optional<HttpRespModel> Parse(const std::string& text) {
        auto json = detail::ParseEnvelopeJson(text);
        if (!json) return std::nullopt;
        HttpRespModel model;
        detail::ReadField(*json, "ok", model.ok);
        detail::ReadField(*json, "data", model.data);
        std::optional<std::int64_t> time;
        detail::ReadField(*json, "time", time);
        model.time = time.value_or(0);
        return model;
    }
};

}  // namespace orvik
