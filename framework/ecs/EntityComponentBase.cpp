/*
 * Ties a component's engine hooks to its entity: Awake finds or adds the entity and lists the
 * component there, enabling and disabling set and clear its mask bit, and OnDestroy unlists it.
 * OnDisable undoes the steps of OnEnable in reverse order.
 */
#include "framework/ecs/EntityComponentBase.h"

#include <typeindex>

#include "engine/core/SceneObject.h"
#include "framework/ecs/ComponentTypeIds.h"
#include "framework/ecs/Entity.h"

namespace quillon {

void EntityComponentBase::Awake() {
    _typeId = ComponentTypeIds::IdOf(std::type_index(typeid(*this)));
    Entity* entity = GetSceneObject().GetComponent<Entity>();
    if (!entity) entity = GetSceneObject().AddComponent<Entity>();
    _parentEntity = entity;
    // The creation hook runs before listing, so the entity does not find this component yet. The
    // reference is read again afterwards because the hook may have destroyed the entity.
    OnComponentCreation();
    if (Entity* live = _parentEntity.Get()) live->ListComponent(*this);
}

void EntityComponentBase::OnEnable() {
    OnComponentEnable();
    _registeredWithEntity = true;
    if (Entity* entity = _parentEntity.Get()) entity->AddComponent(*this);
    ListAsActive();
}

void EntityComponentBase::OnDisable() {
    UnlistAsActive();
    _lifetimeDisposables.Clear();
    _registeredWithEntity = false;
    if (Entity* entity = _parentEntity.Get()) entity->RemoveComponent(*this);
    OnComponentDisable();
}

void EntityComponentBase::OnDestroy() {
    if (Entity* entity = _parentEntity.Get()) entity->UnlistComponent(*this);
}

}  // namespace quillon
