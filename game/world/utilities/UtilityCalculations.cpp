/*
 * Computes cubic Bezier points one axis at a time, raises powers and turns doubles into display
 * text. The three formatters compare the value with powers of ten to choose a unit, then build the
 * number with the shared rounding helpers. FormatDoubleShort and FormatDoubleLong switch to
 * exponent notation from 1e68 up. Nothing here keeps state between calls.
 */
#include "game/world/utilities/UtilityCalculations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarnwick {

namespace {
float Bezier(float p0, float p1, float p2, float p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The pattern "0": rounded to the nearest whole number, halves away from zero.
std::string Whole(double value) {
    // The largest double has 309 digits before the point, so 400 characters hold any value with
    // its sign.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::round(value));
    return text;
}
// The pattern "0.#": at most one decimal, none when it is zero.
std::string OneOptionalDecimal(double value) {
    // Rounds to tenths first, so the whole-number test sees what would be printed: 12.04 becomes
    // 12 and shows "12", while 12.34 shows "12.3".
    const double rounded = std::round(value * 10) / 10;
    if (rounded == std::round(rounded)) return Whole(rounded);
    char text[400];
    std::snprintf(text, sizeof text, "%.1f", rounded);
    return text;
}
std::string Fixed(double value, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
// The pattern "0E+0".
std::string Scientific(double value) {
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    const double mantissa = std::round(value / std::pow(10.0, exponent));
    int shownExponent = exponent;
    double shownMantissa = mantissa;
    // Rounding can lift the mantissa to 10: 9.7e70 gives 10 with exponent 70, which is shown as
    // "1E+71".
    if (shownMantissa >= 10) {
        shownMantissa /= 10;
        ++shownExponent;
    }
    return Whole(shownMantissa) + "E+" + std::to_string(shownExponent);
}
}  // namespace

engine::Vector3 UtilityCalculations::GetPointOnBezierCurve(engine::Vector3 start, engine::Vector3 startOffset,
                                                           engine::Vector3 endOffset, engine::Vector3 end,
                                                           float t) {
    // Outside [0, 1] the polynomial would run on past the curve's ends.
    t = std::clamp(t, 0.0f, 1.0f);
    return {Bezier(start.x, startOffset.x, endOffset.x, end.x, t),
            Bezier(start.y, startOffset.y, endOffset.y, end.y, t),
            Bezier(start.z, startOffset.z, endOffset.z, end.z, t)};
}

engine::Vector2 UtilityCalculations::GetPointOnBezierCurve(engine::Vector2 start, engine::Vector2 startOffset,
                                                           engine::Vector2 endOffset, engine::Vector2 end,
                                                           float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {Bezier(start.x, startOffset.x, endOffset.x, end.x, t),
            Bezier(start.y, startOffset.y, endOffset.y, end.y, t)};
}

double UtilityCalculations::Pow(int value, int power) {
    double result = 1;
    // Multiplies in double, so results beyond the int range, such as 10 to the 12th, do not
    // overflow.
    for (int i = 0; i < power; ++i) result *= value;
    return result;
}

double UtilityCalculations::Pow(float value, float power) {
    return std::pow(double(value), double(power));
}

std::string UtilityCalculations::MyFormatDoubleLong(double value) {
    struct Row {
        double threshold;
        const char* unitA;
        double divisorB;
        const char* unitB;
    };
    const Row rows[] = {{1e64, "垓", 1e52, "京"},
                        {1e52, "京", 1e44, "兆"},
                        {1e44, "兆", 1e36, "亿"},
                        {1e36, "亿", 1e28, "万"}};
    // The rows run from the highest threshold down, because the first match wins.
    for (const Row& row : rows)
        if (value >= row.threshold)
            return Whole(value / row.threshold) + row.unitA +
                   Whole(std::fmod(value, row.threshold) / row.divisorB) + row.unitB;
    if (value >= 1e28) return Whole(value / 1e28) + "万";
    if (value >= 1e4) {
        const double rest = std::fmod(value, 10000);
        const std::string head = Whole(std::floor(value / 1e4)) + "万";
        // A remainder that rounds to zero is dropped: 20000 gives "2万", 12345 gives "1万2345".
        return Whole(rest) == "0" ? head : head + Whole(rest);
    }
    return Whole(value);
}

std::string UtilityCalculations::FormatDoubleShort(double value) {
    if (value >= 1e68) return Scientific(value);
    if (value < 1e5) return Whole(value);
    struct Row {
        double threshold, divisor;
        const char* unit;
    };
    // Order matters here too: a value takes the first row whose threshold it reaches. 123456 gets
    // as far as the last row, is divided by 1e3 and shows "123.5千".
    const Row rows[] = {
        {1e63, 1e63, "十亿"}, {1e62, 1e60, "百亿"}, {1e60, 1e60, "十亿"}, {1e59, 1e57, "千亿"},
        {1e57, 1e57, "百亿"}, {1e56, 1e54, "十亿"}, {1e54, 1e54, "百亿"}, {1e53, 1e51, "亿"},
        {1e50, 1e48, "十亿"}, {1e47, 1e45, "千亿"}, {1e44, 1e42, "百亿"}, {1e41, 1e39, "十亿"},
        {1e38, 1e36, "亿"},   {1e35, 1e33, "千万"}, {1e32, 1e30, "百万"}, {1e29, 1e27, "十万"},
        {1e26, 1e24, "百万"}, {1e23, 1e21, "十万"}, {1e20, 1e18, "亿"},   {1e17, 1e15, "千万"},
        {1e14, 1e12, "万"},   {1e11, 1e9, "亿"},    {1e8, 1e6, "百万"},   {1e5, 1e3, "千"}};
    for (const Row& row : rows)
        if (value >= row.threshold) return OneOptionalDecimal(value / row.divisor) + row.unit;
    return Whole(value);
}

std::string UtilityCalculations::FormatDoubleLong(double value) {
    if (value >= 1e68) return Scientific(value);
    if (value < 1e3) return Whole(value);
    static constexpr const char* units[21] = {"千",   "百万", "亿",   "兆",   "万",     "亿",   "十亿",
                                              "百亿", "千亿", "万亿", "京",   "兆",     "千",   "万",
                                              "千万", "亿",   "十亿", "百亿", "千万亿", "兆亿", "亿亿"};
    // k counts groups of three digits and stops at 21, the number of units, which keeps units[k -
    // 1] in range.
    int k = 1;
    while (k < 21 && value >= std::pow(10.0, 3 * (k + 1))) ++k;
    const double scaled = value / std::pow(10.0, 3 * k);
    // With three digits before the point one decimal is dropped: 12340 shows "12.34千" and 123456
    // shows "123.5千". The last unit keeps two decimals at any size.
    const bool oneDecimal = value >= std::pow(10.0, 3 * k + 2) && k < 21;
    return Fixed(scaled, oneDecimal ? 1 : 2) + units[k - 1];
}

}  // namespace tarnwick
