/*
 * A box is stored only as centre and size, and the corners are recomputed from those two whenever
 * they are needed. Growing the box goes through its corners and back.
 */
#pragma once
// An axis-aligned box given by its centre and size.
#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center{};
    Vector3 size{};

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}

    constexpr Vector3 Extents() const { return size * 0.5f; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }
    void SetMinMax(Vector3 min, Vector3 max) {
        // Size must be set first, because the centre is derived from it.
        size = max - min;
        center = min + size * 0.5f;
    }
    // Faces count as inside.
    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    void Encapsulate(Vector3 p) {
        // With x spanning -1 to 1, adding x = 3 gives corners -1 and 3, so size 4 and centre 1.
        Vector3 lo = Min(), hi = Max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
