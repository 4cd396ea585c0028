#pragma once
// A simulated body on a scene object. Dynamic bodies move by velocity, forces and gravity and
// write their pose back to the transform after every physics step; kinematic bodies follow their
// transform and push dynamic ones. Switching between the two at run time keeps the pose.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

enum class ForceMode {
    Force,           // mass x distance / s^2, over the next step
    Impulse,         // mass x distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
};

class Rigidbody final : public Behaviour {
public:
    float Mass() const { return _mass; }
    // Below 1e-4 counts as 1e-4: a dynamic body needs a mass.
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // Locks the body's turning (characters standing upright).
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Smoothing between steps is not done here; the flag is kept for the owner's settings.
    bool Interpolate() const { return _interpolate; }
    void SetInterpolate(bool interpolate) { _interpolate = interpolate; }

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);

    // Ignored by kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A push away from `center`: `force` at the centre, falling off linearly to nothing at
    // `radius` (a radius of 0 or less: no falloff, any distance); beyond the radius nothing. A
    // `upwardsModifier` lowers the centre by that much for the push's direction only, so the
    // body is also lifted. A body sitting on the centre is pushed straight up.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Changed();

    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    bool _interpolate = false;
    // The body's motion while it is not in the world (before its first step, while disabled).
    Vector3 _velocity{}, _angularVelocity{};
};

}  // namespace engine
