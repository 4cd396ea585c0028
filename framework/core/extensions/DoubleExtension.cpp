/*
 * Shortens a number by dividing it by the largest unit that fits and appending that unit's suffix.
 * The short and long forms share one path and differ only in their decimals. From 1e68 on the text
 * turns to scientific notation, and below 1000 it is a rounded whole number without a suffix.
 */
#include "framework/core/extensions/DoubleExtension.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace quillon {

namespace {
struct Unit {
    double size;
    const char* suffix;
};

// 10^45 shares "qa" with 10^15.
const std::array<Unit, 20>& Units() {
    // Must stay in descending order, because the search stops at the first unit that fits.
    static const std::array<Unit, 20> units{
        {{1e60, "nv"}, {1e57, "od"}, {1e54, "sd"}, {1e51, "sx"}, {1e48, "qi"}, {1e45, "qa"}, {1e42, "td"},
         {1e39, "dd"}, {1e36, "ud"}, {1e33, "dc"}, {1e30, "nn"}, {1e27, "ot"}, {1e24, "sp"}, {1e21, "sk"},
         {1e18, "qu"}, {1e15, "qa"}, {1e12, "tr"}, {1e9, "b"},   {1e6, "m"},   {1e3, "k"}}};
    return units;
}

// `decimals` places, rounded; with `optional` a zero last decimal is left out ("0.#").
std::string Fixed(double value, int decimals, bool optional, const char* suffix) {
    if (std::isnan(value)) return "NaN";
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (optional && decimals == 1 && text.size() >= 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    return text + suffix;
}

std::string Scientific(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0e", value);
    std::string text = buffer;
    // printf writes "1e+68"; the parts are joined again as "1E+68". Infinity prints without an 'e'
    // and is answered as it is.
    const auto e = text.find('e');
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    return mantissa + "E" + sign + exponent;
}

std::string Format(double value, bool longForm) {
    if (value >= 1e68) return Scientific(value);
    if (value >= 1e63)
        return longForm ? Fixed(value / 1e63, 2, false, "vg") : Fixed(value / 1e63, 1, true, "vg");
    for (const Unit& unit : Units()) {
        // From 100 units up one decimal fewer is shown: 123456 gives "123k" or "123.5k", while
        // 1234 gives "1.2k" or "1.23k". In the short form 1000 loses its ".0" and becomes "1k".
        if (value >= 100 * unit.size)
            return longForm ? Fixed(value / unit.size, 1, false, unit.suffix)
                            : Fixed(value / unit.size, 0, false, unit.suffix);
        if (value >= unit.size)
            return longForm ? Fixed(value / unit.size, 2, false, unit.suffix)
                            : Fixed(value / unit.size, 1, true, unit.suffix);
    }
    return Fixed(value, 0, false, "");
}
}  // namespace

std::string DoubleExtension::ToShortString(double value) {
    return Format(value, false);
}
std::string DoubleExtension::ToLongString(double value) {
    return Format(value, true);
}

}  // namespace quillon
