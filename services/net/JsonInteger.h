#pragma once
// Reads a JSON number into an integer only when the value is a whole number inside the
// integer's range. A float or a too-large number is a parse failure instead of a wrapped or
// undefined value: 4294967297 read as a 32-bit integer must never become 1.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace orvik {

// Throws std::out_of_range for a number that does not fit, and the JSON library's type error
// for a value that is no number (a boolean still reads as 0 or 1, as the library reads it).
template <typename T, typename Json>
T ReadInteger(const Json& value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    auto outside = [&value]() {
        std::string shown = value.dump();
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        return std::out_of_range("the number " + shown + " does not fit the expected integer");
    };
    if (value.is_number_unsigned()) {
        const auto v = value.template get<std::uint64_t>();
        if (!std::in_range<T>(v)) throw outside();
        return static_cast<T>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.template get<std::int64_t>();
        if (!std::in_range<T>(v)) throw outside();
        return static_cast<T>(v);
    }
    if (value.is_number_float()) {
        const double v = value.template get<double>();
        // Both bounds are powers of two, so they are exact as doubles.
        const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);  // one past the largest
        const double lower = std::is_signed_v<T> ? -upper : 0.0;
        if (!std::isfinite(v) || v != std::trunc(v) || v < lower || v >= upper) throw outside();
        return static_cast<T>(v);
    }
    return value.template get<T>();
}

}  // namespace orvik
