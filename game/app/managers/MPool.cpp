/*
 * Hands out pooled objects and takes them back. The Spawn overloads differ in pool, parent and
 * kind of pose, but all take an object first, place it if asked, and activate it last. A missing
 * pool or a failed take passes through as null, so callers must check the result.
 */
#include "game/app/managers/MPool.h"

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"

namespace tarnwick {

namespace {
// Called last by the overloads, so SetActive comes after the parent and pose are set.
engine::Transform* Activate(engine::SceneObject* object) {
    if (!object) return nullptr;
    object->SetActive(true);
    return &object->GetTransform();
}
engine::SceneObject* TakeInto(ObjectPool* pool, const ObjectTemplatePtr& target, engine::Transform* parent) {
    if (!pool) return nullptr;
    engine::SceneObject* object = pool->Take(target);
    // A null parent is passed on too, which detaches the object from any parent it had.
    if (object) object->SetParent(parent ? &parent->Owner() : nullptr);
    return object;
}
void PlaceInWorld(engine::SceneObject& object, engine::Vector3 position, engine::Quaternion rotation) {
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
}
}  // namespace

engine::Task<void> MPool::ManagerInitialization() {
    if (!_mainPool) {
        LogError("MainPool is not stated");
        LogError("Initialization failed!");
        AbortRegistration();
        co_return;
    }
    co_await engine::NextFrame();
    // Held as references because a frame passes before the return, and an instance may be
    // destroyed in that time.
    std::vector<engine::Ref<engine::SceneObject>> warm;
    // A template that yields no object is skipped and the rest still warm up.
    for (const ObjectTemplatePtr& fx : _fxsToPrePlay)
        if (engine::Transform* t = Spawn(fx, WarmUpPosition, engine::Quaternion::Identity()))
            warm.emplace_back(&t->Owner());
    co_await engine::NextFrame();
    for (auto& instance : warm)
        if (engine::SceneObject* object = instance.Get()) Despawn(object);
}

engine::Transform* MPool::Spawn(const ObjectTemplatePtr& target) {
    return Activate(TakeInto(_mainPool.Get(), target, nullptr));
}

engine::Transform* MPool::Spawn(const ObjectTemplatePtr& target, engine::Vector3 position,
                                engine::Quaternion rotation) {
    return Spawn(target, position, rotation, nullptr);
}

engine::Transform* MPool::Spawn(const ObjectTemplatePtr& target, engine::Vector3 position,
                                engine::Quaternion rotation, engine::Transform* parent) {
    engine::SceneObject* object = TakeInto(_mainPool.Get(), target, parent);
    // Set after parenting, so the pose is in world space whatever the parent. With a parent at (5,
    // 0, 0) and position (7, 0, 0), the object ends at world (7, 0, 0).
    if (object) PlaceInWorld(*object, position, rotation);
    return Activate(object);
}

engine::Transform* MPool::Spawn(const ObjectTemplatePtr& target, engine::Transform* parent,
                                engine::Vector3 localPosition, engine::Quaternion localRotation) {
    engine::SceneObject* object = TakeInto(_mainPool.Get(), target, nullptr);
    if (!object) return nullptr;
    // Re-parented keeping its world pose, then given the local pose.
    engine::Transform& t = object->GetTransform();
    // Read before the parent changes, since the new parent would otherwise alter the world pose.
    const engine::Vector3 position = t.Position();
    const engine::Quaternion rotation = t.Rotation();
    object->SetParent(parent ? &parent->Owner() : nullptr);
    t.SetPosition(position);
    t.SetRotation(rotation);
    // Relative to the parent: with an unrotated, unscaled parent at (5, 0, 0), a local (2, 0, 0)
    // ends at world (7, 0, 0).
    t.SetLocalPosition(localPosition);
    t.SetLocalRotation(localRotation);
    return Activate(object);
}

engine::Transform* MPool::Spawn(const ObjectTemplatePtr& target, engine::Transform* parent) {
    // Sets no pose of its own; callers who need a certain one should use an overload that takes
    // it.
    return Activate(TakeInto(_mainPool.Get(), target, parent));
}

engine::Transform* MPool::Spawn(const ObjectTemplatePtr& target, ObjectPool& pool) {
    // An object taken from a given pool should go back through the Despawn overload that names the
    // same pool; the others return to the main pool.
    return Activate(TakeInto(&pool, target, nullptr));
}

void MPool::Despawn(engine::SceneObject* target) {
    // A null target or a missing main pool makes this a no-op, so the object then stays as it is.
    if (target && _mainPool) _mainPool->Return(*target);
}

void MPool::Despawn(engine::Component* target) {
    if (target) Despawn(&target->GetSceneObject());
}

void MPool::Despawn(engine::Component* target, ObjectPool& pool) {
    if (target) pool.Return(target->GetSceneObject());
}

}  // namespace tarnwick
