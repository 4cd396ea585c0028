/*
 * Mirrors scene objects as Bullet bodies, steps them and reports trigger enters and line casts.
 * Component changes only queue an object; `BuildChanged` later replaces its body, and
 * `FollowTransforms` carries poses from the scene into Bullet. After the simulation `WriteBack`
 * carries dynamic poses the other way, and `DeliverEnters` compares overlaps with the previous
 * step's. Each `Body` is reached from its Bullet object through the user pointer, which the
 * filters and casts rely on. Velocities live in the Bullet body while a dynamic one exists, and in
 * the Rigidbody's mirror fields otherwise.
 */
#include "engine/kit/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/kit/physics/Collider.h"
#include "engine/kit/physics/Rigidbody.h"

namespace engine {

namespace {

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
// The mask becomes unsigned so that -1 shifts in zeros and still has a bit for each layer. Mask
// 256 with layer 8 gives 256 >> 8 = 1, a match. The `& 31` keeps the shift in range, so layer 40
// would count as 8.
bool InMask(std::int32_t mask, int layer) {
    return ((static_cast<std::uint32_t>(mask) >> (layer & 31)) & 1u) != 0;
}

// What the world keeps of one scene object: its body in the library and what it was built from.
struct Body {
    Ref<SceneObject> object;
    Ref<Rigidbody> rigidbody;  // enabled when the body was built; null: a static collider
    Ref<Collider> collider;    // null: a body with no volume, touching nothing
    std::uint64_t serial = 0;
    bool dynamic = false;
    bool trigger = false;
    // Declared before `shape` and `body` because members are destroyed in reverse: the body goes
    // first, then the shape it points to, then the child, which a compound shape does not own.
    std::unique_ptr<btCollisionShape> childShape;  // inside `shape` when the collider is off-centre
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    // The pose last exchanged with the transform. A transform that differs from it was moved by
    // something other than the simulation.
    Vector3 writtenPosition{};
    Quaternion writtenRotation{};
};

Body* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<Body*>(object->getUserPointer()) : nullptr;
}

// Which pairs the broadphase keeps. The library's own filter never pairs a static body with a
// kinematic one; here a pair with a trigger counts whenever either side has a Rigidbody, and a
// solid pair whenever either side is dynamic.
struct PairFilter final : btOverlapFilterCallback {
    // Runs while the broadphase forms pairs. A kinematic trigger against a static collider is
    // kept, two static triggers are dropped for want of a Rigidbody, and a solid kinematic body
    // against a solid static one is dropped because neither is dynamic.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Body* first = BodyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const Body* second = BodyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        if (!first || !second || !first->collider || !second->collider) return false;
        if (first->trigger || second->trigger) return first->rigidbody || second->rigidbody;
        return first->dynamic || second->dynamic;
    }
};

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can report points before the surfaces meet, with a positive distance, so the
        // distance decides. The small tolerance lets shapes that just touch count as overlapping.
        if (point.getDistance() <= btScalar(1e-4)) touching = true;
        return 0;
    }
};

// The line cast's own rule: the layer mask, enabled colliders only, triggers as asked.
struct LineCastResult final : btCollisionWorld::ClosestRayResultCallback {
    LineCastResult(const btVector3& from, const btVector3& to, std::int32_t mask, TriggerRule triggers)
        : ClosestRayResultCallback(from, to), _mask(mask), _triggers(triggers) {}
    // Replaces Bullet's group and mask test, so the layer is read from the object at cast time and
    // a layer change needs no new body.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!body) return false;
        const Collider* collider = body->collider.Get();
        const SceneObject* object = body->object.Get();
        if (!collider || !object || !collider->IsActiveAndEnabled()) return false;
        if (body->trigger && _triggers == TriggerRule::Ignore) return false;
        return InMask(_mask, object->Layer());
    }

private:
    std::int32_t _mask;
    TriggerRule _triggers;
};

// The first enabled collider of the object; the rest of its colliders take no part.
Collider* ActiveCollider(const SceneObject& object) {
    for (Collider* c : object.GetComponents<Collider>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// Sizes are kept at 1e-4 or more so that a zero scale or size never yields a degenerate shape, and
// mirrored (negative) scales count by their absolute value.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vector3 scale) {
    const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const float widest = std::max({s.x, s.y, s.z});
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere:
            // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 at scale
            // (1, 3, 2) gives 1.5.
            return std::make_unique<btSphereShape>(std::max(shape.radius * widest, 1e-4f));
        case ColliderShape::Kind::Box: {
            // Bullet takes half extents, hence the 0.5.
            const Vector3 half = Vector3::Scale(shape.size, s) * 0.5f;
            return std::make_unique<btBoxShape>(
                btVector3(std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)));
        }
        case ColliderShape::Kind::Capsule: {
            const float radius = std::max(shape.radius * std::max(s.x, s.z), 1e-4f);
            // Bullet's capsule height leaves out the two caps. Radius 0.5 and height 2 at scale 1
            // give 2 - 1 = 1; at y scale 0.25 it is 0.5 - 1, clamped to 0, which is a sphere.
            const float height = std::max(shape.height * s.y - 2 * radius, 0.0f);
            return std::make_unique<btCapsuleShape>(radius, height);
        }
    }
    return std::make_unique<btSphereShape>(0.5f);
}

}  // namespace

// Owns the Bullet objects. The world is declared after the dispatcher, broadphase, solver and
// configuration it points to, so it is built after them and destroyed before them.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::unordered_map<const SceneObject*, std::unique_ptr<Body>> bodies;
    std::vector<Ref<SceneObject>> changed;
    std::set<std::pair<std::uint64_t, std::uint64_t>> lastPairs;
    std::uint64_t nextSerial = 0;

    Impl() { world.getPairCache()->setOverlapFilterCallback(&filter); }
    ~Impl() {
        // `bodies` is destroyed before `world`, so each body must leave the world here, or the
        // world's destructor would reach freed bodies.
        for (auto& entry : bodies)
            if (entry.second->body) world.removeRigidBody(entry.second->body.get());
    }

    Body* Find(const SceneObject& object) const {
        auto it = bodies.find(&object);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    // Takes the body out of the simulation but keeps the `Body` record. A dynamic body's
    // velocities are first saved to the Rigidbody, from where `Build` gives them to the next body,
    // so changing a radius in mid-flight does not stop the object.
    void Drop(Body& body) {
        if (!body.body) return;
        if (Rigidbody* r = body.rigidbody.Get(); r && body.dynamic) {
            r->_velocity = FromBt(body.body->getLinearVelocity());
            r->_angularVelocity = FromBt(body.body->getAngularVelocity());
        }
        // The world must let go of the body before it is freed, and the body must go before its
        // shapes.
        world.removeRigidBody(body.body.get());
        body.body.reset();
        body.shape.reset();
        body.childShape.reset();
    }

    void Remove(const SceneObject* key) {
        auto it = bodies.find(key);
        if (it == bodies.end()) return;
        Drop(*it->second);
        bodies.erase(it);
    }

    // Makes the object's body from its present components, replacing an earlier one. An object
    // with neither an enabled collider nor an enabled Rigidbody loses its record.
    void Build(SceneObject& object) {
        Collider* collider = object.ActiveInHierarchy() ? ActiveCollider(object) : nullptr;
        Rigidbody* rigidbody = object.GetComponent<Rigidbody>();
        if (rigidbody && !rigidbody->IsActiveAndEnabled()) rigidbody = nullptr;
        if (!collider && !rigidbody) {
            Remove(&object);
            return;
        }
        auto& slot = bodies[&object];
        if (!slot) slot = std::make_unique<Body>();
        Body& b = *slot;
        Drop(b);
        b.object = &object;
        b.rigidbody = rigidbody;
        b.collider = collider;
        // Serials start at 1, so 0 means not yet given. The serial belongs to the collider and
        // survives rebuilding, which keeps an overlap that goes on from being reported as a new
        // enter.
        if (collider && collider->_serial == 0) collider->_serial = ++nextSerial;
        b.serial = collider ? collider->_serial : 0;
        b.dynamic = rigidbody && !rigidbody->IsKinematic();
        b.trigger = collider && collider->IsTrigger();

        const Transform& t = object.GetTransform();
        if (collider) {
            auto shape = MakeShape(collider->Shape(), t.LossyScale());
            const Vector3 centre = Vector3::Scale(collider->Center(), t.LossyScale());
            // Bullet shapes are centred on the body's origin, so an offset needs a compound around
            // the real shape. The offset is scaled too: centre (0, 1, 0) at scale 2 sits 2 up.
            if (centre.SqrMagnitude() > 0) {
                auto compound = std::make_unique<btCompoundShape>();
                compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(centre)), shape.get());
                b.childShape = std::move(shape);
                b.shape = std::move(compound);
            } else {
                b.shape = std::move(shape);
            }
        } else {
            // A Rigidbody without a collider still needs a shape to be simulated; the pair filter
            // and the line cast ignore it because `collider` is null.
            b.shape = std::make_unique<btSphereShape>(0.01f);
        }
        // Mass 0 tells Bullet the body is not moved by forces, which suits static and kinematic
        // ones.
        const btScalar mass = b.dynamic ? rigidbody->Mass() : 0;
        btVector3 inertia(0, 0, 0);
        if (mass > 0) b.shape->calculateLocalInertia(mass, inertia);
        // No motion state is given, since poses are exchanged by hand in `FollowTransforms` and
        // `WriteBack`.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
        b.body = std::make_unique<btRigidBody>(info);
        b.writtenPosition = t.Position();
        b.writtenRotation = t.Rotation();
        b.body->setWorldTransform(btTransform(ToBt(b.writtenRotation), ToBt(b.writtenPosition)));
        b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        int flags = b.body->getCollisionFlags();
        if (rigidbody && rigidbody->IsKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // A trigger is still found by overlap tests but pushes nothing.
        if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        b.body->setCollisionFlags(flags);
        if (rigidbody && rigidbody->IsKinematic()) b.body->setActivationState(DISABLE_DEACTIVATION);
        if (b.dynamic) {
            if (!rigidbody->UseGravity()) {
                // Must be set before the body is added, because adding it gives it the world's
                // gravity unless this flag is there.
                b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                b.body->setGravity(btVector3(0, 0, 0));
            }
            if (rigidbody->FreezeRotation()) b.body->setAngularFactor(0);
            b.body->setLinearVelocity(ToBt(rigidbody->_velocity));
            b.body->setAngularVelocity(ToBt(rigidbody->_angularVelocity));
        }
        // Set before adding, because the pair filter looks up the `Body` as soon as the broadphase
        // sees the new one. The address stays valid when the map grows, since the record sits
        // behind a `unique_ptr`.
        b.body->setUserPointer(&b);
        world.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }

    void BuildChanged() {
        if (changed.empty()) return;
        std::vector<Ref<SceneObject>> pending;
        // Swapped out first, so an object marked during a build lands in a fresh list and does not
        // disturb this loop.
        pending.swap(changed);
        std::unordered_set<const SceneObject*> seen;
        for (auto& ref : pending)
            if (SceneObject* object = ref.Get())
                if (seen.insert(object).second) Build(*object);
    }

    // Static and kinematic bodies take their transform's pose; a dynamic body moved by code is
    // placed where it was put.
    void FollowTransforms() {
        for (auto& entry : bodies) {
            Body& b = *entry.second;
            SceneObject* object = b.object.Get();
            if (!object || !b.body) continue;
            const Vector3 p = object->GetTransform().Position();
            const Quaternion q = object->GetTransform().Rotation();
            // After `WriteBack` a dynamic body's transform equals the written pose, so the
            // simulation's own movement is not taken for a move by code. If code lifts it from y 5
            // to y 8, the body jumps to 8 and keeps its velocity.
            if (p == b.writtenPosition && q == b.writtenRotation) continue;
            b.writtenPosition = p;
            b.writtenRotation = q;
            const btTransform pose(ToBt(q), ToBt(p));
            b.body->setWorldTransform(pose);
            // Bullet derives a kinematic body's velocity from the gap between these two poses;
            // setting both makes the move a jump.
            b.body->setInterpolationWorldTransform(pose);
            // Ray tests search by bounds, so without this a cast before the next step would look
            // in the old place.
            world.updateSingleAabb(b.body.get());
        }
    }

    void WriteBack() {
        for (auto& entry : bodies) {
            Body& b = *entry.second;
            SceneObject* object = b.object.Get();
            if (!object || !b.body || !b.dynamic) continue;
            const btTransform& pose = b.body->getWorldTransform();
            Transform& t = object->GetTransform();
            t.SetPosition(FromBt(pose.getOrigin()));
            t.SetRotation(FromBt(pose.getRotation()));
            // Read back from the transform rather than copied from Bullet, so any rounding in the
            // transform cannot look like a move by code next time.
            b.writtenPosition = t.Position();
            b.writtenRotation = t.Rotation();
        }
    }

    // Works in two passes: collect the touching pairs, then notify. Handlers may change the scene,
    // so the second pass uses local serials and refs, not Bullet pairs or `Body` pointers.
    void DeliverEnters() {
        std::set<std::pair<std::uint64_t, std::uint64_t>> current;
        std::unordered_map<std::uint64_t, Ref<Collider>> colliders;
        btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            Body* first = BodyOf(a);
            Body* second = BodyOf(b);
            if (!first || !second || !first->collider || !second->collider) continue;
            if (!first->trigger && !second->trigger) continue;
            if (!first->rigidbody && !second->rigidbody) continue;
            OverlapTest test;
            // Broadphase pairs mean only that the bounds overlap; this tests the shapes
            // themselves.
            world.contactPairTest(a, b, test);
            if (!test.touching) continue;
            // Lower serial first, so a pair has one form whichever way Bullet lists it, and the
            // set sorts the pairs for the comparison below.
            current.insert(std::minmax(first->serial, second->serial));
            colliders[first->serial] = first->collider;
            colliders[second->serial] = second->collider;
        }
        std::vector<std::pair<std::uint64_t, std::uint64_t>> entered;
        // With last pairs {(1,3)} and current {(1,3), (2,3)} only (2,3) is new: 2 hears of 3, then
        // 3 hears of 2. A pair that parts for a step counts as new when it meets again.
        std::set_difference(current.begin(), current.end(), lastPairs.begin(), lastPairs.end(),
                            std::back_inserter(entered));
        lastPairs = std::move(current);
        for (const auto& pair : entered) {
            const Ref<Collider> low = colliders[pair.first];
            const Ref<Collider> high = colliders[pair.second];
            Deliver(low, high);
            Deliver(high, low);
        }
    }

    static void Deliver(const Ref<Collider>& to, const Ref<Collider>& other) {
        Collider* receiver = to.Get();
        Collider* entering = other.Get();
        // Checked for each delivery, because an earlier handler may have disabled or destroyed
        // either collider.
        if (!receiver || !entering || !receiver->IsActiveAndEnabled() || !entering->IsActiveAndEnabled())
            return;
        receiver->_enter.OnNext(entering);
    }
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
    _impl->world.setGravity(ToBt(_gravity));
}

// Defined here, where `Impl` is complete, as its `unique_ptr` needs.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    PhysicsWorld& world = engine->Scoped<PhysicsWorld>();
    // `Current` runs on nearly every physics call, so the flag keeps the step from being hooked,
    // and run, more than once per fixed step.
    if (!world._hooked) {
        world._hooked = true;
        PhysicsWorld* self = &world;
        world._hook = engine->AddHook(Phase::FixedStep, [self] { self->Step(Time::FixedDeltaTime()); });
    }
    return &world;
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    // Zero substeps makes Bullet advance once by exactly `dt`, without its own time accumulator.
    // With `dt` at 0 nothing moves, yet enters are still found.
    if (dt > 0) _impl->world.stepSimulation(dt, 0);
    _impl->WriteBack();
    _impl->DeliverEnters();
}

void PhysicsWorld::SyncTransforms() {
    _impl->BuildChanged();
    _impl->FollowTransforms();
}

bool PhysicsWorld::Linecast(Vector3 from, Vector3 to, std::int32_t layerMask, RaycastHit* hit,
                            TriggerRule triggers) {
    SyncTransforms();
    // Segments shorter than about 1e-6 hit nothing.
    if ((to - from).SqrMagnitude() < 1e-12f) return false;
    LineCastResult result(ToBt(from), ToBt(to), layerMask, triggers);
    _impl->world.rayTest(ToBt(from), ToBt(to), result);
    if (!result.hasHit()) return false;
    if (hit) {
        const Body* body = BodyOf(result.m_collisionObject);
        hit->collider = body ? body->collider.Get() : nullptr;
        hit->point = FromBt(result.m_hitPointWorld);
        hit->normal = FromBt(result.m_hitNormalWorld);
        // The fraction runs from 0 to 1 along the segment: 0.25 of a length of 8 is a distance of
        // 2.
        hit->distance = static_cast<float>(result.m_closestHitFraction) * (to - from).Magnitude();
    }
    return true;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _impl->world.setGravity(ToBt(gravity));
}

int PhysicsWorld::BodyCount() const {
    return _impl->world.getNumCollisionObjects();
}

void PhysicsWorld::MarkChanged(SceneObject& object) {
    _impl->changed.emplace_back(&object);
}

void PhysicsWorld::Forget(SceneObject& object) {
    _impl->Remove(&object);
}

// Pending changes are not built here, so an object still waiting for its first body answers from
// the mirror, as does a kinematic one.
Vector3 PhysicsWorld::VelocityOf(const Rigidbody& rigidbody) const {
    const Body* b = _impl->Find(rigidbody.GetSceneObject());
    if (b && b->body && b->dynamic && b->rigidbody == &rigidbody) return FromBt(b->body->getLinearVelocity());
    return rigidbody._velocity;
}

Vector3 PhysicsWorld::AngularVelocityOf(const Rigidbody& rigidbody) const {
    const Body* b = _impl->Find(rigidbody.GetSceneObject());
    if (b && b->body && b->dynamic && b->rigidbody == &rigidbody)
        return FromBt(b->body->getAngularVelocity());
    return rigidbody._angularVelocity;
}

void PhysicsWorld::SetVelocityOf(Rigidbody& rigidbody, Vector3 velocity, Vector3 angular) {
    // The mirror is written even when there is no body, so one built later starts with these
    // velocities.
    rigidbody._velocity = velocity;
    rigidbody._angularVelocity = angular;
    Body* b = _impl->Find(rigidbody.GetSceneObject());
    if (!b || !b->body || !b->dynamic) return;
    b->body->setLinearVelocity(ToBt(velocity));
    b->body->setAngularVelocity(ToBt(angular));
    // A sleeping body would ignore its new velocity until woken; setting zero leaves it asleep.
    if (velocity.SqrMagnitude() > 0 || angular.SqrMagnitude() > 0) b->body->activate(true);
}

void PhysicsWorld::AddForceTo(Rigidbody& rigidbody, Vector3 force, ForceMode mode) {
    if (rigidbody.IsKinematic()) return;
    // Built first, so a push given right after the component is added reaches a real body.
    _impl->BuildChanged();
    Body* b = _impl->Find(rigidbody.GetSceneObject());
    if (!b || !b->body || !b->dynamic) {
        // Not simulated yet: the push waits in the body's starting velocity.
        const float mass = rigidbody.Mass();
        if (mode == ForceMode::Impulse) rigidbody._velocity += force / mass;
        if (mode == ForceMode::VelocityChange) rigidbody._velocity += force;
        // The speed one fixed step of this force would add: force 10 on mass 2 with a step of 0.02
        // gives 0.1, where an impulse of 10 gives 5.
        if (mode == ForceMode::Force) rigidbody._velocity += force * (Time::FixedDeltaTime() / mass);
        return;
    }
    // Bullet does not move a sleeping body, so it is woken before the push.
    b->body->activate(true);
    switch (mode) {
        case ForceMode::Force:
            b->body->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Impulse:
            b->body->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b->body->setLinearVelocity(b->body->getLinearVelocity() + ToBt(force));
            break;
    }
}

// An object without a body counts as awake.
bool PhysicsWorld::IsSleeping(const Rigidbody& rigidbody) const {
    const Body* b = _impl->Find(rigidbody.GetSceneObject());
    return b && b->body && b->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetSleeping(Rigidbody& rigidbody, bool sleeping) {
    _impl->BuildChanged();
    Body* b = _impl->Find(rigidbody.GetSceneObject());
    if (!b || !b->body || !b->dynamic) return;
    if (sleeping) {
        // Speed is cleared in both the body and the mirror, so waking does not resume the old
        // motion.
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        rigidbody._velocity = {};
        rigidbody._angularVelocity = {};
        b->body->setActivationState(ISLAND_SLEEPING);
    } else {
        b->body->activate(true);
    }
}

}  // namespace engine
