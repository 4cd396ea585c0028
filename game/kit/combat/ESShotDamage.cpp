/*
 * Passes the damage of each shot on to the health component's TakeDamage command, so
 * invulnerability and death are decided by whoever handles that command.
 */
#include "game/kit/combat/ESShotDamage.h"

namespace tarnwick {

void ESShotDamage::OnEntityRegistered(quillon::Entity& entity) {
    CBulletHittable* hittable = entity.GetSceneObject().GetComponent<CBulletHittable>();
    CHealth* health = entity.EComponent<CHealth>();
    if (!hittable || !health) return;
    engine::Ref<CHealth> healthRef = health;
    AddToEntityDisposable(entity, hittable->Shot.Subscribe([healthRef](const DirectionalHitData& hit) {
        if (CHealth* h = healthRef.Get()) h->TakeDamage.Execute(hit.Damage);
    }));
}

}  // namespace tarnwick
