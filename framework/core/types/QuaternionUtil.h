#pragma once
// Rotation helpers: derivatives from angular velocity, integration, and a smooth damp that follows
// the shorter arc.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace quillon {

class QuaternionUtil {
public:
    static engine::Quaternion AngVelToDeriv(engine::Quaternion Current, engine::Vector3 AngVel);
    static engine::Vector3 DerivToAngVel(engine::Quaternion Current, engine::Quaternion Deriv);
    static engine::Quaternion IntegrateRotation(engine::Quaternion Rotation, engine::Vector3 AngularVelocity,
                                                float DeltaTime);
    // `deriv` is the caller's velocity, updated in place; steps by the engine's scaled frame time.
    static engine::Quaternion SmoothDamp(engine::Quaternion rot, engine::Quaternion target,
                                         engine::Quaternion& deriv, float time);
};

}  // namespace quillon
