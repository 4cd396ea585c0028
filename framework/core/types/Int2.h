/*
 * Gives grid code one value type with component-wise arithmetic, bounds tests and conversions to
 * the engine's vectors. A cell becomes a flat index through ToInt and returns through FromInt,
 * which agree only when both use the same width. Conversion to a vector is implicit, while the way
 * back drops fractions and has to be written out.
 */
#pragma once
// A pair of 32-bit integers for grid cells, sizes and directions.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/Array2D.h"

namespace quillon {

struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Int2() = default;
    constexpr Int2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}
    // Each component truncated toward zero; z is ignored.
    constexpr explicit Int2(engine::Vector2 v)
        : x(static_cast<std::int32_t>(v.x)), y(static_cast<std::int32_t>(v.y)) {}
    constexpr explicit Int2(engine::Vector3 v)
        : x(static_cast<std::int32_t>(v.x)), y(static_cast<std::int32_t>(v.y)) {}

    static const Int2 zero, left, right, up, down, one;

    constexpr std::int32_t amount() const { return x * y; }
    constexpr std::int32_t GetAmount() const { return x * y; }
    float magnitute() const;
    constexpr float sqrMagnitude() const { return static_cast<float>(x * x + y * y); }

    // Each component drawn from the engine's random source in [0, component).
    Int2 GetRandom() const;
    // The smallest 32-bit value has no positive counterpart, so it must not reach this negation.
    constexpr Int2 Abs() const { return {x < 0 ? -x : x, y < 0 ? -y : y}; }
    // The upper limits are exclusive: for bounds (3, 2) the cell (2, 1) is inside and (3, 1) is
    // outside. A zero or negative bound contains nothing.
    constexpr bool CheckIfInBounds(Int2 bounds) const {
        return x >= 0 && x < bounds.x && y >= 0 && y < bounds.y;
    }
    // x runs along the array's first dimension and y along its second, as in At(x, y).
    template <typename T>
    bool CheckIfInBounds(const Array2D<T>& array) const {
        return x >= 0 && x < array.GetLength(0) && y >= 0 && y < array.GetLength(1);
    }
    // x varies fastest: (2, 3) in a width of 5 gives 17. Only size.x counts, and an x outside the
    // width lands in another row.
    constexpr std::int32_t ToInt(Int2 size) const { return x + y * size.x; }
    constexpr std::int32_t ToInt(std::int32_t width) const { return x + width * y; }
    // Undoes ToInt for non-negative values: 17 with a width of 5 gives (2, 3). size.x must not be
    // zero.
    static constexpr Int2 FromInt(std::int32_t value, Int2 size) { return {value % size.x, value / size.x}; }
    // y goes to z and the height stays 0, unlike the implicit Vector3 conversion, which keeps y in
    // y.
    constexpr engine::Vector3 ToXZVector() const { return {static_cast<float>(x), 0, static_cast<float>(y)}; }

    constexpr Int2 operator-() const { return {-x, -y}; }
    constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
    constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
    constexpr Int2 operator*(Int2 o) const { return {x * o.x, y * o.y}; }
    // Truncates toward zero, so -3 / 2 gives -1; neither component of o may be zero.
    constexpr Int2 operator/(Int2 o) const { return {x / o.x, y / o.y}; }
    constexpr Int2 operator*(std::int32_t k) const { return {x * k, y * k}; }
    constexpr engine::Vector2 operator*(engine::Vector2 b) const {
        return {static_cast<float>(x) * b.x, static_cast<float>(y) * b.y};
    }
    constexpr bool operator==(const Int2&) const = default;

    constexpr operator engine::Vector2() const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }                                             // NOLINT
    constexpr operator engine::Vector3() const {  // NOLINT
        return {static_cast<float>(x), static_cast<float>(y), 0};
    }

    std::string ToString() const;
    std::string ToStringRaw() const;
};

}  // namespace quillon
