#pragma once
// The game service's common reply envelope: `status` 1 on success, and the payload.
#include <cstdint>
#include <optional>
#include <string>

#include "services/net/HttpRespModel.h"

template <typename T>
struct HttpModel {
    std::int32_t status = 0;
    std::optional<T> data;

    // Missing envelope: nullopt; malformed JSON, mistyped fields or numbers that do not fit throw.
    static std::optional<HttpModel> Parse(const std::string& text) {
        auto json = orvik::detail::ParseEnvelopeJson(text);
        if (!json) return std::nullopt;
        HttpModel model;
        std::optional<std::int32_t> status;
        orvik::detail::ReadField(*json, "status", status);
        model.status = status.value_or(0);
        orvik::detail::ReadField(*json, "data", model.data);
        return model;
    }
};
