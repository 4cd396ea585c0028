#pragma once
// One pool of reusable objects: a spawn hands out an inactive instance of the template when it
// holds one, else builds a new one; a despawn keeps the instance, inactive, under the pool's own
// object until its next spawn.
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/app/pool/ObjectTemplate.h"

namespace tarnwick {

// Marks an instance with the template it was made from.
class PooledInstance : public engine::Component {
public:
    ObjectTemplatePtr Origin;
};

class ObjectPool : public engine::Behaviour {
public:
    // Inactive; the caller places and activates it. Null when the template builds nothing.
    engine::SceneObject* Take(const ObjectTemplatePtr& objectTemplate);
    // Keeps the object (world pose kept) for its template's next spawn.
    void Return(engine::SceneObject& object);

    // Instances kept for reuse, per template.
    int FreeCount(const ObjectTemplatePtr& objectTemplate) const;

private:
    std::unordered_map<const ObjectTemplate*, std::vector<engine::Ref<engine::SceneObject>>> _free;
};

}  // namespace tarnwick
