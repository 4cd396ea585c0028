/*
 * Each call resolves MPool afresh and passes its arguments on unchanged, so the rules for a null
 * template or target are those of MPool.
 */
#include "game/app/pool/Pool.h"

#include "engine/core/Log.h"

namespace tarnwick {

// Logs the failure itself, so callers only need to test for null.
MPool* Pool::Resolve() {
    MPool* pool = MPool::Resolve();
    if (!pool) engine::Log::Error("[Pool]: Action failed. MPool is not initialized.");
    return pool;
}

engine::Transform* Pool::Spawn(const ObjectTemplatePtr& target) {
    MPool* pool = Resolve();
    return pool ? pool->Spawn(target) : nullptr;
}
engine::Transform* Pool::Spawn(const ObjectTemplatePtr& target, engine::Vector3 position,
                               engine::Quaternion rotation) {
    MPool* pool = Resolve();
    return pool ? pool->Spawn(target, position, rotation) : nullptr;
}
// Here the parent comes last, after the pose; the next overload takes it before a pose its
// parameters call local. The argument order alone picks between them.
engine::Transform* Pool::Spawn(const ObjectTemplatePtr& target, engine::Vector3 position,
                               engine::Quaternion rotation, engine::Transform* parent) {
    MPool* pool = Resolve();
    return pool ? pool->Spawn(target, position, rotation, parent) : nullptr;
}
engine::Transform* Pool::Spawn(const ObjectTemplatePtr& target, engine::Transform* parent,
                               engine::Vector3 localPosition, engine::Quaternion localRotation) {
    MPool* pool = Resolve();
    return pool ? pool->Spawn(target, parent, localPosition, localRotation) : nullptr;
}
engine::Transform* Pool::Spawn(const ObjectTemplatePtr& target, engine::Transform* parent) {
    MPool* pool = Resolve();
    return pool ? pool->Spawn(target, parent) : nullptr;
}
// A bare nullptr does not compile here, since it fits both pointer overloads equally well; pass a
// typed pointer.
void Pool::Despawn(engine::SceneObject* target) {
    if (MPool* pool = Resolve()) pool->Despawn(target);
}
void Pool::Despawn(engine::Component* target) {
    if (MPool* pool = Resolve()) pool->Despawn(target);
}

}  // namespace tarnwick
