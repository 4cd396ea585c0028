// Look rotations, Euler angles and bounded turns of directions.
#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace {
constexpr float RadToDeg = 57.29577951308232f;

float Wrap360(float degrees) {
    // The remainder keeps the sign of its input, so -30 stays -30 and then becomes 330.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must read as 0 to
    // stay below the upper limit.
    return d >= 360.0f ? 0.0f : d;
}

// The quaternion of the rotation matrix whose columns are r, u and f.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Each branch first finds the component that is safely far from zero, then divides by four
    // times it to get the others. A half turn about x has trace -1 and takes the second branch: s
    // = 4, so x = 1 and the rest are 0.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    // Removes the rounding error left by the basis and the divisions.
    const float n = std::sqrt(Quaternion::Dot(q, q));
    return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::Identity();
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents stepping past it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Rodrigues' turn of `v` about the unit `axis` by `radians`.
Vector3 Turn(Vector3 v, Vector3 axis, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1 - c));
}
}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (forward.SqrMagnitude() < 1e-12f) return Identity();
    // The basis vectors must have unit length, or the matrix would carry scale as well as
    // rotation.
    const Vector3 f = forward * (1.0f / forward.Magnitude());
    // The order of the operands fixes the handedness: up +y crossed with forward +z gives right
    // +x.
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-10f) {
        // `up` runs along `forward`: lean on the world axis least aligned with it instead.
        const Vector3 other = std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Right();
        r = Vector3::Cross(other, f);
    }
    r = r * (1.0f / r.Magnitude());
    // f and r are perpendicular unit vectors, so this needs no normalising. It is `up` with its
    // part along `forward` removed.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Vector3 Quaternion::EulerAngles() const {
    // Only the matrix entries needed to undo the Y, X, Z product are built; the digits are row and
    // column, and m12 equals minus the sine of the pitch.
    const float m12 = 2 * (y * z - w * x);
    const float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
    const float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    const float m20 = 2 * (x * z - w * y), m00 = 1 - 2 * (y * y + z * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sinPitch = std::clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch), yaw = 0, roll = 0;
    // Beyond about 89.7 degrees of pitch the entries used for yaw and roll all approach zero, so
    // their ratios become unreliable.
    if (std::fabs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        yaw = std::atan2(-m20, m00);  // straight up or down: the roll folds into the yaw
    }
    return {Wrap360(pitch * RadToDeg), Wrap360(yaw * RadToDeg), Wrap360(roll * RadToDeg)};
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude(), targetLength = target.Magnitude();
    // A negative limit would otherwise turn or stretch the vector away from the target.
    maxRadiansDelta = std::max(maxRadiansDelta, 0.0f);
    maxMagnitudeDelta = std::max(maxMagnitudeDelta, 0.0f);
    if (currentLength < 1e-6f || targetLength < 1e-6f) {
        // No direction to turn: move straight, by at most the length step.
        const Vector3 d = target - current;
        const float distance = d.Magnitude();
        return distance <= maxMagnitudeDelta || distance == 0 ? target
                                                              : current + d * (maxMagnitudeDelta / distance);
    }
    // Direction and length are handled apart, so one can reach its target before the other.
    const Vector3 from = current * (1.0f / currentLength), to = target * (1.0f / targetLength);
    const float length = MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    const float angle = std::acos(std::clamp(Vector3::Dot(from, to), -1.0f, 1.0f));
    // The remaining turn fits in this step, so the target direction is used as it is and no axis
    // is needed.
    if (angle <= maxRadiansDelta) return to * length;
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.SqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular axis turns one into the other; prefer the vertical.
        axis = Vector3::Cross(from, Vector3::Up());
        if (axis.SqrMagnitude() < 1e-12f) axis = Vector3::Cross(from, Vector3::Right());
        // The second cross product gives the part of the vertical perpendicular to `from`. For
        // `from` = +z the first gives -x and this gives +y, so the turn stays level.
        axis = Vector3::Cross(axis, from);
    }
    // Turn needs a unit axis, and the cross product's length varies with the angle.
    axis = axis * (1.0f / axis.Magnitude());
    return Turn(from, axis, maxRadiansDelta) * length;
}

}  // namespace engine
