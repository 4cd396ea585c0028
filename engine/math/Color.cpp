/*
 * Converts colours between RGB and hue, saturation and value, with hue measured as a fraction of a
 * full turn. Alpha is ignored on the way in and comes back as 1.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0 ? delta / maxC : 0;
    // Greys have no hue, and returning here avoids dividing by zero below.
    if (delta <= 0) {
        h = 0;
        return;
    }
    float hue;
    if (maxC == c.r)
        hue = (c.g - c.b) / delta;
    else if (maxC == c.g)
        hue = 2 + (c.b - c.r) / delta;
    else
        hue = 4 + (c.r - c.g) / delta;
    hue /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    if (hue < 0) hue += 1;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (!hdr) v = std::clamp(v, 0.0f, 1.0f);
    if (s <= 0) return {v, v, v, 1};
    const float hh = (h - std::floor(h)) * 6;
    // A tiny negative h can round hh up to 6, which the modulo returns to sector 0.
    const int sector = static_cast<int>(hh) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

}  // namespace engine
