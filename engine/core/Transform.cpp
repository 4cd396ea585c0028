/*
 * Converts between local and world space by recursing up the owner's parent chain on each call.
 * Nothing is cached, so a change to an ancestor shows in the next read, and the cost grows with
 * depth. World setters store only local values.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset; the inverse below must undo these in reverse.
    Vector3 p = _localRotation * Vector3::Scale(local, _localScale) + _localPosition;
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = _localRotation.Inverse() * (p - _localPosition);
    // A zero scale cannot be undone, so that axis answers 0 instead of infinity.
    auto safe = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
    return {p.x * safe(_localScale.x), p.y * safe(_localScale.y), p.z * safe(_localScale.z)};
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = ParentTransform();
    // Cancelling the parent's rotation on the left makes Rotation() multiply back to the requested
    // value.
    _localRotation = parent ? parent->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    // Multiplies per axis and ignores rotation: scales 2 and 3 give 6.
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

}  // namespace engine
