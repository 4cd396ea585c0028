/*
 * Builds and applies transforms. TRS puts the rotated, scaled axes in the first three columns and
 * the position in the fourth, which is the layout the two vector methods read.
 */
#include "engine/kit/mesh/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    // Relies on a new matrix being all zeros.
    for (int i = 0; i < 4; ++i) r(i, i) = 1;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 axes[3] = {rotation * Vector3{1, 0, 0} * scale.x, rotation * Vector3{0, 1, 0} * scale.y,
                             rotation * Vector3{0, 0, 1} * scale.z};
    Matrix4x4 r;
    for (int c = 0; c < 3; ++c) {
        r(0, c) = axes[c].x;
        r(1, c) = axes[c].y;
        r(2, c) = axes[c].z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    r(3, 3) = 1;
    return r;
}

// The product applies `o` first and this matrix second. Summing into a separate result leaves both
// operands intact, even when they are the same matrix.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
            r(row, col) = sum;
        }
    return r;
}

// The bottom row is ignored and nothing is divided by w, so this suits matrices whose last row is
// 0, 0, 0, 1, as TRS makes.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the fourth column, so translation does not move a direction; scale still changes its
// length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

}  // namespace engine
