/*
 * Prepares a bullet for flight: missing references are looked up on its own object, and each
 * enable undoes what the end of the last flight hid or switched off.
 */
#include "game/kit/combat/CBullet.h"

namespace tarnwick {

void CBullet::OnComponentCreation() {
    if (!HitCollider) HitCollider = GetSceneObject().GetComponent<engine::Collider>();
    if (!RB) RB = GetSceneObject().GetComponent<engine::Rigidbody>();
}

void CBullet::SetUpOwnBody() {
    OnComponentCreation();
    if (engine::Collider* c = HitCollider.Get()) c->SetTrigger(true);
    if (engine::Rigidbody* body = RB.Get()) body->SetUseGravity(false);
}

void CBullet::OnComponentEnable() {
    if (engine::TrailRenderer* trail = VisualEffectTrail.Get()) {
        // Cleared before emitting, so no streak joins the old position to the new.
        trail->Clear();
        trail->SetEmitting(true);
    }
    if (engine::Collider* c = HitCollider.Get()) c->SetEnabled(true);
    if (engine::SceneObject* view = ViewPart.Get()) view->SetActive(true);
}

}  // namespace tarnwick
