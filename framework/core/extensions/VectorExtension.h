/*
 * Builds new vectors from chosen components of a given one, usable in constant expressions. The
 * letters of a reordering name the source component for each place of the result, so ZXY turns (1,
 * 2, 3) into (3, 1, 2). Two-letter forms of a 3D vector drop the remaining component.
 */
#pragma once
// Component reorderings of vectors.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace quillon {

class VectorExtension {
public:
    using V2 = engine::Vector2;
    using V3 = engine::Vector3;
    // Lays a 2D vector on the ground plane: (3, 5) becomes (3, 0, 5), and XZ turns that back into
    // (3, 5).
    static constexpr V3 ToXZ(V2 v) { return {v.x, 0, v.y}; }
    static constexpr V2 YX(V2 v) { return {v.y, v.x}; }
    static constexpr V2 XY(V3 v) { return {v.x, v.y}; }
    static constexpr V2 XZ(V3 v) { return {v.x, v.z}; }
    static constexpr V2 YX(V3 v) { return {v.y, v.x}; }
    static constexpr V2 YZ(V3 v) { return {v.y, v.z}; }
    static constexpr V2 ZX(V3 v) { return {v.z, v.x}; }
    static constexpr V2 ZY(V3 v) { return {v.z, v.y}; }
    static constexpr V3 XYZ(V3 v) { return {v.x, v.y, v.z}; }
    static constexpr V3 XZY(V3 v) { return {v.x, v.z, v.y}; }
    static constexpr V3 YXZ(V3 v) { return {v.y, v.x, v.z}; }
    static constexpr V3 YZX(V3 v) { return {v.y, v.z, v.x}; }
    static constexpr V3 ZXY(V3 v) { return {v.z, v.x, v.y}; }
    static constexpr V3 ZYX(V3 v) { return {v.z, v.y, v.x}; }
};

}  // namespace quillon
