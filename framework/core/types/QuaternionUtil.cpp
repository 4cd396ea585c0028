/*
 * Turns angular velocity into quaternion change and back, and advances or smooths a rotation over
 * time. Integration takes one straight step along the derivative, while damping runs a separate
 * spring on each of the four components; both can change the quaternion's length, so both
 * normalise the result. Damping keeps its motion in the caller's derivative, so the same variable
 * has to be handed in on each step.
 */
#include "framework/core/types/QuaternionUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace quillon {

namespace {
using engine::Quaternion;

// A quaternion too short to give a direction yields all zeros, which is not a rotation.
Quaternion Normalised(Quaternion q) {
    const float length = std::sqrt(Quaternion::Dot(q, q));
    if (length > 0.00001f) return {q.x / length, q.y / length, q.z / length, q.w / length};
    return {0, 0, 0, 0};
}

// The usual critically damped spring step, without a speed limit.
float SmoothDampScalar(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Detects a step past the target: going from 0 toward 1, an output of 1.1 makes both sides
    // true, so the value stops at 1 with velocity 0.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}
}  // namespace

// The spin stands on the left of the product, and DerivToAngVel relies on that order to undo it.
Quaternion QuaternionUtil::AngVelToDeriv(Quaternion Current, engine::Vector3 AngVel) {
    const Quaternion spin{AngVel.x, AngVel.y, AngVel.z, 0};
    const Quaternion product = spin * Current;
    return {0.5f * product.x, 0.5f * product.y, 0.5f * product.z, 0.5f * product.w};
}

// The inverse on the right cancels Current, and the factor 2 cancels the half in AngVelToDeriv.
engine::Vector3 QuaternionUtil::DerivToAngVel(Quaternion Current, Quaternion Deriv) {
    const Quaternion product = Deriv * Current.Inverse();
    return {2.0f * product.x, 2.0f * product.y, 2.0f * product.z};
}

Quaternion QuaternionUtil::IntegrateRotation(Quaternion Rotation, engine::Vector3 AngularVelocity,
                                             float DeltaTime) {
    // denorm_min is the smallest positive float, so this catches zero and negative steps.
    if (DeltaTime < std::numeric_limits<float>::denorm_min()) return Rotation;
    const Quaternion d = AngVelToDeriv(Rotation, AngularVelocity);
    return Normalised({Rotation.x + d.x * DeltaTime, Rotation.y + d.y * DeltaTime,
                       Rotation.z + d.z * DeltaTime, Rotation.w + d.w * DeltaTime});
}

Quaternion QuaternionUtil::SmoothDamp(Quaternion rot, Quaternion target, Quaternion& deriv, float time) {
    const float dt = engine::Time::DeltaTime();
    // Also protects the spring step, which can divide by dt.
    if (dt < std::numeric_limits<float>::denorm_min()) return rot;
    // A quaternion and its negative are the same rotation, so the target can be flipped to the
    // nearer side.
    if (Quaternion::Dot(rot, target) <= 0) target = {-target.x, -target.y, -target.z, -target.w};
    Quaternion result{SmoothDampScalar(rot.x, target.x, deriv.x, time, dt),
                      SmoothDampScalar(rot.y, target.y, deriv.y, time, dt),
                      SmoothDampScalar(rot.z, target.z, deriv.z, time, dt),
                      SmoothDampScalar(rot.w, target.w, deriv.w, time, dt)};
    result = Normalised(result);
    const float rr = Quaternion::Dot(result, result);
    if (rr > 0) {
        // Removes the part of the velocity along the result, which would change only the length;
        // what remains is tangent to the unit sphere.
        const float k = Quaternion::Dot(deriv, result) / rr;
        deriv = {deriv.x - result.x * k, deriv.y - result.y * k, deriv.z - result.z * k,
                 deriv.w - result.w * k};
    }
    return result;
}

}  // namespace quillon
