/*
 * Forwards static calls to the running engine's physics world, and gives a harmless answer when
 * there is none.
 */
#include "engine/kit/physics/Physics.h"

#include "engine/kit/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Linecast(Vector3 from, Vector3 to, std::int32_t layerMask, RaycastHit* hit,
                       TriggerRule triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Without a world the answer is false; on false `hit` is left as the caller had it.
    return world && world->Linecast(from, to, layerMask, hit, triggers);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

Vector3 Physics::Gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->Gravity() : Vector3{0, -9.81f, 0};
}

// Without an engine the value is dropped, not remembered.
void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

}  // namespace engine
