#pragma once
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;

    constexpr Quaternion Inverse() const {
        float n = x * x + y * y + z * z + w * w;
        if (n <= 0) return Identity();
        return {-x / n, -y / n, -z / n, w / n};
    }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.Normalized();
        float half = degrees * 3.14159265358979f / 360.0f;
        float s = std::sin(half);
        return {a.x * s, a.y * s, a.z * s, std::cos(half)};
    }
    // Z, then X, then Y, in degrees: the usual order of game engines.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // The rotation whose forward (+z) points along `forward` and whose up leans to `up`. The world
    // is left-handed (+x right, +y up, +z forward), so a positive yaw turns +z towards +x. A zero
    // `forward` has no direction and gives the identity; an `up` parallel to `forward` is replaced
    // by the axis least aligned with it.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Yaw, pitch and roll in degrees, each within [0, 360): the inverse of Euler.
    Vector3 EulerAngles() const;
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        float cosine = Dot(a, b);
        if (cosine < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            cosine = -cosine;
        }
        float wa = 1 - t, wb = t;
        if (cosine < 0.9995f) {
            const float angle = std::acos(cosine);
            const float s = std::sin(angle);
            wa = std::sin((1 - t) * angle) / s;
            wb = std::sin(t * angle) / s;
        }
        Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
        const float n = std::sqrt(Dot(q, q));
        return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Identity();
    }
};

}  // namespace engine
