/*
 * Splits the hue circle into six 60-degree sectors to convert between hue-based and RGBA colours,
 * passing alpha through untouched both ways. Black and grey survive the round trip although their
 * hue carries no usable angle: their saturation is 0, so the way back returns before reading the
 * hue.
 */
#include "framework/core/types/ColorHSV.h"

#include <algorithm>
#include <cmath>

namespace quillon {

engine::Color ColorHSV::HSVtoRGB(const ColorHSV& hsv) {
    const float v = hsv.v;
    if (hsv.s == 0) return {v, v, v, hsv.a};
    const float sector = hsv.h / 60;
    // Kept as a float: a hue that is not a number or out of range must not reach an int cast.
    const float i = std::floor(sector);
    // Hue 90 gives sector 1.5, so i is 1 and f is 0.5; with s and v at 1 the result is (0.5, 1,
    // 0).
    const float f = sector - i;
    const float p = v * (1 - hsv.s);
    const float q = v * (1 - hsv.s * f);
    const float t = v * (1 - hsv.s * (1 - f));
    if (i == 0) return {v, t, p, hsv.a};
    if (i == 1) return {q, v, p, hsv.a};
    if (i == 2) return {p, v, t, hsv.a};
    if (i == 3) return {p, q, v, hsv.a};
    if (i == 4) return {t, p, v, hsv.a};
    return {v, p, q, hsv.a};
}

ColorHSV ColorHSV::RGBtoHSV(const engine::Color& rgb) {
    const float maxC = std::max({rgb.r, rgb.g, rgb.b});
    const float minC = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = maxC - minC;
    if (maxC == 0) return {-1, 0, 0, rgb.a};
    float h;
    if (rgb.r == maxC)
        h = (rgb.g - rgb.b) / delta;
    else if (rgb.g == maxC)
        h = 2 + (rgb.b - rgb.r) / delta;
    else
        h = 4 + (rgb.r - rgb.g) / delta;
    h *= 60;
    // Red as the maximum with blue above green starts negative: (1, 0, 0.5) gives -0.5, then -30,
    // and ends at 330.
    if (h < 0) h += 360;
    return {h, delta / maxC, maxC, rgb.a};
}

}  // namespace quillon
