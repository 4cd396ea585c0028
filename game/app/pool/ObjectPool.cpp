/*
 * Keeps returned objects in one list per template and hands them out again, building a new one
 * when no usable one is left. The PooledInstance marker added at building tells Return which list
 * an object belongs to.
 */
#include "game/app/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace tarnwick {

namespace {
// Reads position and rotation before the parent changes and writes them back after, so they
// survive the move. Scale is not restored.
void ParentKeepingWorldPose(engine::SceneObject& object, engine::SceneObject* parent) {
    engine::Transform& t = object.GetTransform();
    const engine::Vector3 position = t.Position();
    const engine::Quaternion rotation = t.Rotation();
    object.SetParent(parent);
    t.SetPosition(position);
    t.SetRotation(rotation);
}
}  // namespace

engine::SceneObject* ObjectPool::Take(const ObjectTemplatePtr& objectTemplate) {
    if (!objectTemplate || !objectTemplate->Build) return nullptr;
    auto& free = _free[objectTemplate.get()];
    while (!free.empty()) {
        // The newest return is taken first. References to objects that are gone or about to be
        // destroyed are dropped on the way.
        engine::Ref<engine::SceneObject> kept = free.back();
        free.pop_back();
        if (engine::SceneObject* object = kept.Get(); object && !object->IsMarkedForDestroy()) return object;
    }
    engine::SceneObject* made = objectTemplate->Build();
    if (!made) {
        engine::Log::Error("[Pool]: the template \"" + objectTemplate->Name + "\" built nothing");
        return nullptr;
    }
    made->SetActive(false);
    // Origin shares ownership of the template, so its address stays a valid key while the marker
    // exists.
    made->AddComponent<PooledInstance>()->Origin = objectTemplate;
    return made;
}

void ObjectPool::Return(engine::SceneObject& object) {
    ParentKeepingWorldPose(object, &GetSceneObject());
    object.SetActive(false);
    const PooledInstance* instance = object.GetComponent<PooledInstance>();
    if (!instance || !instance->Origin) {
        engine::Log::Warning("[Pool]: " + object.Name() +
                             " was not spawned by this pool; it is kept, never reused");
        return;
    }
    auto& free = _free[instance->Origin.get()];
    // Without this check an object returned twice would be listed twice and handed to two callers.
    const bool alreadyFree =
        std::any_of(free.begin(), free.end(), [&](const auto& r) { return r.Get() == &object; });
    if (!alreadyFree) free.emplace_back(&object);
}

int ObjectPool::FreeCount(const ObjectTemplatePtr& objectTemplate) const {
    auto it = _free.find(objectTemplate.get());
    if (it == _free.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return bool(r); }));
}

}  // namespace tarnwick
