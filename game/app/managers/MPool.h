#pragma once
// The object pool manager. Before it registers it warms up: one instance of every listed template
// spawned out of sight for a frame, then returned, so a first real spawn costs no build.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/managers/Manager.h"
#include "game/app/pool/ObjectPool.h"

namespace tarnwick {

class MPool : public quillon::Manager<MPool> {
public:
    static constexpr engine::Vector3 WarmUpPosition{1000, 1000, 1000};

    // Set in the scene.
    engine::Ref<ObjectPool> _mainPool;
    std::vector<ObjectTemplatePtr> _fxsToPrePlay;

    ObjectPool* MainPool() const { return _mainPool.Get(); }

    engine::Transform* Spawn(const ObjectTemplatePtr& target);
    engine::Transform* Spawn(const ObjectTemplatePtr& target, engine::Vector3 position,
                             engine::Quaternion rotation);
    engine::Transform* Spawn(const ObjectTemplatePtr& target, engine::Vector3 position,
                             engine::Quaternion rotation, engine::Transform* parent);
    engine::Transform* Spawn(const ObjectTemplatePtr& target, engine::Transform* parent,
                             engine::Vector3 localPosition, engine::Quaternion localRotation);
    engine::Transform* Spawn(const ObjectTemplatePtr& target, engine::Transform* parent);
    engine::Transform* Spawn(const ObjectTemplatePtr& target, ObjectPool& pool);

    void Despawn(engine::SceneObject* target);
    void Despawn(engine::Component* target);
    void Despawn(engine::Component* target, ObjectPool& pool);

protected:
    engine::Task<void> ManagerInitialization() override;
};

}  // namespace tarnwick
