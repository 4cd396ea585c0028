#pragma once
// The current engine's physics world, on the Bullet library (whose types stay inside
// PhysicsWorld.cpp). It is made by the first physics component and steps after the FixedUpdate
// hooks of every physics step (Phase::FixedStep).
//
// One step:
//   1. bring the world up to the scene: bodies of changed objects are built again; static and
//      kinematic bodies take their transform's pose, a dynamic body whose transform was moved by
//      code is placed there;
//   2. simulate the fixed time step; dynamic bodies write their pose to their transforms;
//   3. trigger enters: every pair of overlapping colliders with a trigger on either side and a
//      Rigidbody on either side is compared with the last step's pairs. Each new pair is
//      delivered to both colliders (the lower serial first), pairs in ascending serial order, so
//      the order is the same on every run. Pairs are tested exactly, awake or asleep, and a
//      kinematic body entering a static or kinematic trigger counts like any other.
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/kit/physics/Physics.h"
#include "engine/kit/physics/Rigidbody.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world, made on first use; null when no engine runs.
    static PhysicsWorld* Current();

    void Step(float dt);
    void SyncTransforms();
    bool Linecast(Vector3 from, Vector3 to, std::int32_t layerMask, RaycastHit* hit, TriggerRule triggers);
    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);

    // Bodies in the simulation now.
    int BodyCount() const;

    // The object's physics components changed: its body is built again before the next use.
    void MarkChanged(SceneObject& object);
    // The object leaves the world now (its last physics component is going).
    void Forget(SceneObject& object);

    // The body's own state; the Rigidbody's mirror when it has no body yet.
    Vector3 VelocityOf(const Rigidbody& body) const;
    void SetVelocityOf(Rigidbody& body, Vector3 velocity, Vector3 angular);
    Vector3 AngularVelocityOf(const Rigidbody& body) const;
    void AddForceTo(Rigidbody& body, Vector3 force, ForceMode mode);
    bool IsSleeping(const Rigidbody& body) const;
    void SetSleeping(Rigidbody& body, bool sleeping);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    Vector3 _gravity{0, -9.81f, 0};
    Engine::HookHandle _hook;
    bool _hooked = false;
};

}  // namespace engine
