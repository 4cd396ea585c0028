/*
 * Stores only local values and derives the world ones from the owner's parents on request. The
 * owner is held by reference, so it must outlive its transform, which cannot be reassigned to
 * another.
 */
#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    SceneObject& Owner() const { return _owner; }

private:
    // Null at a root, where local and world space coincide; looked up anew each time, so
    // reparenting needs no update here.
    const Transform* ParentTransform() const;

    SceneObject& _owner;
    Vector3 _localPosition{};
    Quaternion _localRotation{};
    // Ones, because a zero scale would collapse children onto this origin.
    Vector3 _localScale{1, 1, 1};
};

}  // namespace engine
