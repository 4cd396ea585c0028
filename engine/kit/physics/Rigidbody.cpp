/*
 * Stores a body's settings and passes its motion on to the current PhysicsWorld. Setters save the
 * value first and then mark the scene object as changed, as do enabling and disabling. Velocities,
 * forces and sleep requests go straight to the world; with no world, velocities use the body's own
 * fields, forces and sleep requests are dropped, and the body reads as awake.
 */
#include "engine/kit/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/kit/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::Changed() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->MarkChanged(GetSceneObject());
}

void Rigidbody::OnEnable() {
    Changed();
}

void Rigidbody::OnDisable() {
    Changed();
}

void Rigidbody::OnDestroy() {
    // The object's colliders stay as static ones when they outlive this body.
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Forget(GetSceneObject());
        world->MarkChanged(GetSceneObject());
    }
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps zero and negative masses out: SetMass(0) stores 1e-4.
    _mass = std::max(mass, 1e-4f);
    Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same value again returns here, so the world is not marked for nothing.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    Changed();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (_freezeRotation == freeze) return;
    _freezeRotation = freeze;
    Changed();
}

Vector3 Rigidbody::Velocity() const {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->VelocityOf(*this) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // The world takes both velocities in one call, so the current angular one is read back and
    // passed along to keep it.
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->SetVelocityOf(*this, velocity, AngularVelocity());
    else
        _velocity = velocity;
}

Vector3 Rigidbody::AngularVelocity() const {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->AngularVelocityOf(*this) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->SetVelocityOf(*this, Velocity(), radiansPerSecond);
    else
        _angularVelocity = radiansPerSecond;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddForceTo(*this, force, mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 position = GetSceneObject().GetTransform().Position();
    const float distance = Vector3::Distance(position, center);
    if (radius > 0 && distance > radius) return;
    // With force 100 and radius 10, a body 4 units away gets a falloff of 0.6, a push of 60.
    // Testing the radius first also avoids dividing by zero.
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    const Vector3 from = center - Vector3{0, upwardsModifier, 0};
    Vector3 direction = (position - from).Normalized();
    // Normalized() gives exactly zero for lengths up to 1e-5, so this comparison is reliable.
    if (direction.SqrMagnitude() == 0) direction = Vector3::Up();
    AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->IsSleeping(*this);
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetSleeping(*this, true);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetSleeping(*this, false);
}

}  // namespace engine
