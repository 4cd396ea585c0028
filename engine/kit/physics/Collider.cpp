/*
 * Holds collider settings and tells the physics world when they change. Setters and lifecycle
 * callbacks queue the object, and the world reads shape, centre and trigger flag later, when it
 * builds the body, so several changes in a row cost one build.
 */
#include "engine/kit/physics/Collider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/kit/physics/PhysicsWorld.h"
#include "engine/kit/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

void Collider::Rebuild() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->MarkChanged(GetSceneObject());
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again must not cost a new body.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    Rebuild();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    Rebuild();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetSceneObject().GetComponent<Rigidbody>();
}

void Collider::OnEnable() {
    Rebuild();
}

void Collider::OnDisable() {
    Rebuild();
}

// The old body goes at once; queueing the object then gives a remaining Rigidbody or another
// enabled collider its own body.
void Collider::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Forget(GetSceneObject());
        world->MarkChanged(GetSceneObject());
    }
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    Rebuild();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = _radius;
    return s;
}

void BoxCollider::SetSize(Vector3 size) {
    _size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f), std::max(size.z, 0.0f)};
    Rebuild();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = _size;
    return s;
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
    // A height below two radii is accepted here; the world then builds a sphere.
    _height = std::max(height, 0.0f);
    Rebuild();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = _radius;
    s.height = _height;
    return s;
}

}  // namespace engine
