#pragma once
// A 4x4 float matrix stored column by column, acting on column vectors (p' = M * p).
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    bool operator==(const Matrix4x4&) const = default;

    static Matrix4x4 Identity();
    // Scale, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
};

}  // namespace engine
