#pragma once
// The static road to the registered MPool. Without one every call logs
// "[Pool]: Action failed. MPool is not initialized."; a spawn then answers null.
#include "game/app/managers/MPool.h"

namespace tarnwick {

class Pool {
public:
    static engine::Transform* Spawn(const ObjectTemplatePtr& target);
    static engine::Transform* Spawn(const ObjectTemplatePtr& target, engine::Vector3 position,
                                    engine::Quaternion rotation);
    static engine::Transform* Spawn(const ObjectTemplatePtr& target, engine::Vector3 position,
                                    engine::Quaternion rotation, engine::Transform* parent);
    static engine::Transform* Spawn(const ObjectTemplatePtr& target, engine::Transform* parent,
                                    engine::Vector3 localPosition, engine::Quaternion localRotation);
    static engine::Transform* Spawn(const ObjectTemplatePtr& target, engine::Transform* parent);
    static void Despawn(engine::SceneObject* target);
    static void Despawn(engine::Component* target);

private:
    static MPool* Resolve();
};

}  // namespace tarnwick
