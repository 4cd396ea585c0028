/*
 * Runs a pooled bullet's flight: registration starts the expiry timer, listens for trigger
 * contacts and sets the velocity. A contact or the expiry leads to Stop, which hides the bullet
 * and returns it to the pool after a delay. The shared Flight holds the stopped flag and both
 * timers, so the ways to end a flight cannot overlap. The bullet's fields must be set before
 * registration, where its velocity and lifetime are read.
 */
#include "game/kit/combat/ESBullet.h"

#include <algorithm>
#include <memory>

#include "engine/kit/physics/Collider.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/Disposable.h"
#include "game/app/pool/Pool.h"
#include "game/kit/KitEffects.h"
#include "game/kit/KitStreams.h"
#include "game/kit/combat/CBulletHittable.h"
#include "game/kit/combat/CShootingTarget.h"

namespace tarnwick {

namespace {

bool InMask(std::int32_t mask, int layer) {
    // Layer 8 with mask 256 gives 256 >> 8 = 1, a match. The unsigned cast keeps the shift well
    // defined when bit 31 makes the mask negative.
    return ((static_cast<std::uint32_t>(mask) >> (layer & 31)) & 1u) != 0;
}

// One flight of a pooled bullet, from its registration to its return.
struct Flight {
    bool stopped = false;
    engine::DisposablePtr expiry;
    engine::DisposablePtr poolReturn;
    void Dispose() {
        if (expiry) expiry->Dispose();
        if (poolReturn) poolReturn->Dispose();
    }
};

void SpawnEffect(const ObjectTemplatePtr& effect, const CBullet& bullet) {
    if (!effect) return;
    Pool::Spawn(effect, bullet.GetSceneObject().GetTransform().Position(),
                engine::Quaternion::LookRotation(-bullet.Direction));
}

void HitEffect(const CBullet& bullet, bool targetHit) {
    SpawnEffect(targetHit && bullet.HitTargetFxPrefab ? bullet.HitTargetFxPrefab : bullet.HitFxPrefab,
                bullet);
}

// Hides the bullet, ends its hits and its expiry, and sends it back to the pool a second later.
void Stop(CBullet& bullet, const std::shared_ptr<Flight>& flight) {
    // Several contacts can arrive before the bullet is gone; the first one ends the flight and
    // schedules the single return.
    if (flight->stopped) return;
    flight->stopped = true;
    if (flight->expiry) flight->expiry->Dispose();
    if (engine::SceneObject* view = bullet.ViewPart.Get()) view->SetActive(false);
    if (engine::Collider* c = bullet.HitCollider.Get()) c->SetEnabled(false);
    bullet.HitDisposables.Clear();
    if (engine::TrailRenderer* trail = bullet.VisualEffectTrail.Get()) trail->SetEmitting(false);
    if (engine::ParticleSystem* fx = bullet.VisualEffect.Get())
        KitEffects::StopWithChildren(&fx->GetSceneObject(), true);
    engine::Ref<CBullet> ref = &bullet;
    // Kept in the flight so that unregistering cancels it; otherwise an old timer could despawn
    // the bullet during its next use.
    flight->poolReturn = KitStreams::Timer(ESBullet::ReturnDelay).Subscribe([ref] {
        if (CBullet* b = ref.Get()) Pool::Despawn(&b->GetSceneObject());
    });
}

void Hit(CBullet& bullet, const std::shared_ptr<Flight>& flight, engine::Collider& x) {
    if (flight->stopped) return;
    engine::SceneObject& other = x.GetSceneObject();
    // Walls are tested first and stop even a bullet that shoots through targets.
    if (InMask(bullet.WallsLM, other.Layer())) {
        Stop(bullet, flight);
        HitEffect(bullet, false);
        return;
    }
    CBulletHittable* h = other.GetComponentInParent<CBulletHittable>();
    if (!h || !h->IsActiveAndEnabled()) return;
    CShootingTarget* t = other.GetComponentInParent<CShootingTarget>();
    // The group filter applies to active targets; a hittable without one is hit whatever groups
    // the bullet lists.
    if (t && t->IsActiveAndEnabled()) {
        const auto& groups = bullet.TargetGroupsIndexes;
        if (std::find(groups.begin(), groups.end(), t->GroupIndex) == groups.end()) return;
    }
    engine::Ref<CBullet> self = &bullet;
    h->Shot.Execute(DirectionalHitData{bullet.Direction, bullet.Damage, bullet.ImpactDuration});
    // A handler of Shot may destroy the bullet, so the handle is checked before the bullet is used
    // again.
    if (!self.Get()) return;
    HitEffect(bullet, t != nullptr);
    if (!bullet.ShootThrough) Stop(bullet, flight);
}

}  // namespace

void ESBullet::OnEntityRegistered(quillon::Entity& entity) {
    CBullet* bullet = entity.EComponent<CBullet>();
    if (!bullet) return;
    engine::Ref<CBullet> ref = bullet;
    auto flight = std::make_shared<Flight>();
    AddToEntityDisposable(entity, engine::Disposable::Create([flight] { flight->Dispose(); }));

    flight->expiry = KitStreams::Timer(bullet->DespawnTime).Subscribe([ref, flight] {
        CBullet* b = ref.Get();
        if (!b || flight->stopped) return;
        Stop(*b, flight);
        SpawnEffect(b->DisappearFxPrefab, *b);
    });

    if (engine::Collider* collider = bullet->HitCollider.Get()) {
        engine::DisposablePtr hits = collider->OnTriggerEnter().Subscribe([ref, flight](engine::Collider* x) {
            CBullet* b = ref.Get();
            // Triggers are ignored, and as bullets are triggers themselves they pass through one
            // another.
            if (!b || !x || x->IsTrigger()) return;
            Hit(*b, flight, *x);
        });
        // Held twice: Stop ends the hits through HitDisposables, and unregistering ends them if
        // the bullet never stopped.
        bullet->HitDisposables.Add(hits);
        AddToEntityDisposable(entity, hits);
    }
    if (engine::Rigidbody* body = bullet->RB.Get()) body->SetVelocity(bullet->Direction * bullet->Velocity);
}

void ESBullet::OnEntityUnregistered(quillon::Entity& entity) {
    // Clears the speed so that the body does not carry it into the pool.
    if (CBullet* bullet = entity.EComponent<CBullet>())
        if (engine::Rigidbody* body = bullet->RB.Get()) body->SetVelocity({});
}

}  // namespace tarnwick
