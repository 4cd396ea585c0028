#pragma once
// What every ECS component shares, whatever its type: its entity, its lifetime subscriptions,
// the creation, enable, disable and destruction steps. The typed half is EntityComponent<T>.
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/core/bases/MBWithLog.h"

namespace quillon {

class Entity;

class EntityComponentBase : public MBWithLog {
public:
    // The entity of this component's scene object (null once that entity is gone).
    Entity* GetEntity() const { return _parentEntity.Get(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    // Subscriptions that live while the component is enabled.
    engine::CompositeDisposable& LifetimeDisposables() { return _lifetimeDisposables; }

    // Id of the exact run-time type, fixed at creation.
    int TypeId() const { return _typeId; }
    // Its enable hook ran and its disable hook did not yet.
    bool IsRegisteredWithEntity() const { return _registeredWithEntity; }

protected:
    virtual void OnComponentCreation() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    virtual void ListAsActive() = 0;
    virtual void UnlistAsActive() = 0;

    engine::CompositeDisposable _lifetimeDisposables;
    engine::Ref<Entity> _parentEntity;
    int _typeId = -1;
    bool _registeredWithEntity = false;
};

}  // namespace quillon
