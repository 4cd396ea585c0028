#pragma once
// A colour as hue (degrees, 0 to 360), saturation, value and alpha (each 0 to 1), convertible to
// and from the engine's RGBA colour.
#include "engine/math/Color.h"

namespace quillon {

struct ColorHSV {
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 1;

    constexpr ColorHSV() = default;
    constexpr ColorHSV(float h_, float s_, float v_, float a_ = 1) : h(h_), s(s_), v(v_), a(a_) {}
    ColorHSV(const engine::Color& c) : ColorHSV(RGBtoHSV(c)) {}  // NOLINT: converts like a colour

    operator engine::Color() const { return HSVtoRGB(*this); }  // NOLINT

    // Sectors outside 0..4 (hue 300 and up, 360 and beyond, negative) all give the last sector,
    // so hue 360 is magenta rather than red.
    static engine::Color HSVtoRGB(const ColorHSV& hsv);
    // Black has hue -1; a grey (no spread between the channels) has a hue that is not a number.
    static ColorHSV RGBtoHSV(const engine::Color& rgb);
};

}  // namespace quillon
