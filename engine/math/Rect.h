/*
 * Describes a rectangle by one corner and a size, and derives the far edges by adding the two.
 * Tests and intersections work on those edges, and they assume that width and height are not
 * negative.
 */
#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.
#include <algorithm>
#include <iterator>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        // The arguments are not sorted, so a maximum below its minimum gives a negative size.
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    // The smallest rect holding every point of a non-empty range (anything with .x and .y).
    template <typename Points>
    static Rect Enclosing(const Points& points) {
        // The first point seeds all four limits, so an empty range must not be passed: its begin
        // iterator cannot be dereferenced.
        auto it = std::begin(points);
        float x0 = it->x, x1 = it->x, y0 = it->y, y1 = it->y;
        for (const auto& v : points) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        return MinMax(x0, y0, x1, y1);
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    // Lower and left edges inside, upper and right edges outside.
    constexpr bool Contains(Vector2 p) const {
        // Half-open edges let neighbouring rects tile: x = 2 belongs to the rect starting at 2,
        // not to the one ending there.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons mean that rects which only share an edge do not overlap.
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        // Separate rects would give a negative size: spans 0 to 2 and 5 to 8 give 2 - 5 = -3,
        // which becomes width 0 at x = 5.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
