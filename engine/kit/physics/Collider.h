#pragma once
// A collision volume on a scene object: a sphere, a box or an upright capsule around `Center`,
// sized by the object's scale when the body is built. The object's layer (0 to 31) decides which
// line casts see it. A trigger lets everything through and reports who entered it.
//
// One collider per object takes part: the first enabled one. With a Rigidbody on the same object
// it moves with that body; without one it is static and follows its transform.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace engine {

class Rigidbody;

struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };
    Kind kind = Kind::Sphere;
    float radius = 0.5f;    // sphere and capsule
    float height = 2;       // capsule, end to end along y
    Vector3 size{1, 1, 1};  // box
};

class Collider : public Behaviour {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    virtual ColliderShape Shape() const = 0;
    // The body this collider moves with: the Rigidbody of its own object, or null.
    Rigidbody* AttachedRigidbody() const;

    // The other collider, each time a pair with a trigger on either side starts to overlap.
    // Delivered after the physics step that found it, in a fixed order (see PhysicsWorld.h).
    Observable<Collider*> OnTriggerEnter() const { return _enter.AsObservable(); }

    // Given by the world when it first builds the collider; orders the pairs of a step.
    std::uint64_t Serial() const { return _serial; }

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A shape setting changed: the body is built again before the next step or cast.
    void Rebuild();

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    Vector3 _center{};
    std::uint64_t _serial = 0;
    mutable Subject<Collider*> _enter;
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    ColliderShape Shape() const override;

private:
    Vector3 _size{1, 1, 1};
};

// Upright: its axis runs along the object's y.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace engine
