/*
 * Turns an entity's current target into pooled bullets. Registration wires two subscriptions: a
 * per-frame countdown of the cooldown, and a watch on the target that rebuilds the contents of the
 * shared shooting list. A target gets a cooldown subscription, at once or after a timer, and each
 * change to "cooldown over" sets the next interval and calls Shoot. Shoot takes its directions
 * from ShotDirections and fills in one spawned bullet for each.
 */
#include "game/kit/combat/ESBulletShooter.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "game/app/pool/Pool.h"
#include "game/kit/KitStreams.h"
#include "game/kit/combat/CBullet.h"

namespace tarnwick {

namespace {

// One per registered entity, shared by its closures so that they see the same flag and the same
// list.
struct ShooterState {
    bool hadPrevTarget = false;
    // Holds the first-shot timer or the cooldown subscription of the current target. It is cleared
    // at every target change and disposed with the entity.
    std::shared_ptr<engine::CompositeDisposable> shooting = std::make_shared<engine::CompositeDisposable>();
};

// Keeps the muzzle effect on the spawn point at the end of every frame until the effect's object
// is found inactive or either is gone.
void FollowSpawnPoint(engine::Ref<engine::SceneObject> effect, engine::Ref<engine::SceneObject> spawnPoint) {
    // The callback must dispose its own subscription, which exists only once Subscribe has
    // returned, hence the shared holder. Resetting the holder also breaks the ownership cycle
    // between callback and subscription.
    auto subscription = std::make_shared<engine::DisposablePtr>();
    *subscription = KitStreams::EveryEndOfFrame().Subscribe([effect, spawnPoint, subscription] {
        engine::SceneObject* fx = effect.Get();
        engine::SceneObject* at = spawnPoint.Get();
        if (!fx || !at || !fx->ActiveSelf()) {
            if (*subscription) (*subscription)->Dispose();
            *subscription = nullptr;
            return;
        }
        fx->GetTransform().SetPosition(at->GetTransform().Position());
        fx->GetTransform().SetRotation(at->GetTransform().Rotation());
    });
}

}  // namespace

std::vector<engine::Vector3> ESBulletShooter::ShotDirections(engine::Vector3 s, engine::Vector3 q, int n,
                                                             float between) {
    // The height difference is dropped, so bullets fly level even at a higher target: from (0, 1,
    // 0) at (3, 5, 4) gives (3, 0, 4).
    const engine::Vector3 d{q.x - s.x, 0, q.z - s.z};
    if (n <= 0) return {d};
    std::vector<engine::Vector3> out;
    // With n = 2 and 10 degrees between, the spread is 20 and the angles are -10, 0 and 10. With n
    // = 1 they are -5 and 5, so an odd n sends no bullet straight at the target.
    const float spread = between * static_cast<float>(n);
    for (int k = 0; k <= n; ++k) {
        const float angle = -spread / 2 + static_cast<float>(k) * (spread / static_cast<float>(n));
        out.push_back(engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) * d);
    }
    return out;
}

void ESBulletShooter::Shoot(CBulletShooter& shooter, const CTargeting& targeting, engine::Vector3 q) {
    engine::SceneObject* spawnPoint = shooter.BulletSpawnPointT.Get();
    const WeaponPreset* preset = shooter.FirePreset.get();
    if (!spawnPoint || !preset) {
        engine::Log::Error("[ESBulletShooter]: a shooter needs a spawn point and a weapon preset",
                           &shooter.GetSceneObject());
        return;
    }
    const engine::Vector3 s = spawnPoint->GetTransform().Position();
    if (shooter.MuzzleFxPrefab) {
        const engine::Vector3 forward = spawnPoint->GetTransform().Rotation() * engine::Vector3::Forward();
        if (engine::Transform* fx =
                Pool::Spawn(shooter.MuzzleFxPrefab, s, engine::Quaternion::LookRotation(forward)))
            FollowSpawnPoint(&fx->Owner(), spawnPoint);
    }
    for (const engine::Vector3& direction :
         ShotDirections(s, q, preset->AdditionalBulletsCount, preset->BetweenBulletsAngle)) {
        engine::Transform* spawned =
            Pool::Spawn(shooter.BulletPrefab, s, engine::Quaternion::LookRotation(direction));
        // A failed spawn and an object without CBullet both end up as null here; the rest of the
        // fan is still fired.
        CBullet* bullet = spawned ? spawned->Owner().GetComponent<CBullet>() : nullptr;
        if (!bullet) {
            engine::Log::Error("[ESBulletShooter]: the bullet template carries no CBullet",
                               &shooter.GetSceneObject());
            continue;
        }
        // A target straight above or below the spawn point leaves a horizontal direction of zero
        // length, which is stored as zero instead of being normalised.
        bullet->Direction = direction.Magnitude() > 1e-5f ? direction.Normalized() : engine::Vector3{};
        // The pool can hand back a bullet from an earlier shot, so the values of this shot are
        // written over the old ones.
        bullet->Velocity = preset->BulletsVelocity;
        bullet->Damage = preset->BulletDamage;
        bullet->ImpactDuration = preset->ImpactDuration;
        bullet->DespawnTime = preset->BulletDespawnTime;
        bullet->ShootThrough = preset->ShootThrough;
        // A copy: the bullet keeps the groups of its shot even if the shooter's list changes later.
        bullet->TargetGroupsIndexes = targeting.TargetGroupsIndexes;
    }
}

void ESBulletShooter::OnEntityRegistered(quillon::Entity& entity) {
    CBulletShooter* shooter = entity.EComponent<CBulletShooter>();
    CTargeting* targeting = entity.EComponent<CTargeting>();
    if (!shooter || !targeting) return;
    engine::Ref<CBulletShooter> shooterRef = shooter;
    engine::Ref<CTargeting> targetingRef = targeting;
    auto state = std::make_shared<ShooterState>();
    // The contents of the shooting list change with the target, so the entity owns this one
    // disposable, which ends whatever the list holds when the entity leaves.
    AddToEntityDisposable(entity, engine::Disposable::Create([state] { state->shooting->Dispose(); }));

    AddToEntityDisposable(entity, KitStreams::EveryUpdate().Subscribe([shooterRef] {
        CBulletShooter* s = shooterRef.Get();
        // The countdown stops at the first value at or below zero, for example 0.01 - 0.016 =
        // -0.006, and stays there. Readiness is therefore tested with <= 0, not with equality.
        if (s && s->CurrentShootCooldown.Value() > 0)
            s->CurrentShootCooldown = s->CurrentShootCooldown.Value() - engine::Time::DeltaTime();
    }));

    // Fires at every change of "cooldown over" to true, the current value included.
    auto startShooting = [shooterRef, targetingRef, state](engine::Ref<CShootingTarget> target) {
        CBulletShooter* s = shooterRef.Get();
        if (!s) return;
        // Starting at -1 makes the first value count as a change, so a cooldown that is already
        // over fires immediately.
        auto ready = std::make_shared<int>(-1);  // -1: no value yet, else the last condition
        state->shooting->Add(
            s->CurrentShootCooldown.Subscribe([shooterRef, targetingRef, target, ready](float cd) {
                const int now = cd <= 0 ? 1 : 0;
                // A running cooldown reports a new value every frame; 0.50 and 0.48 both mean "not
                // ready" and end here.
                if (now == *ready) return;
                *ready = now;
                if (!now) return;
                CBulletShooter* sh = shooterRef.Get();
                CTargeting* tg = targetingRef.Get();
                CShootingTarget* t = target.Get();
                if (!sh || !tg || !t) return;
                // The position is read at the moment of the shot, not when the target was
                // acquired.
                const engine::Vector3 at = t->GetSceneObject().GetTransform().Position();
                // This assignment notifies the same subscription again, and a positive interval
                // sets ready back to 0 so that the next end of the cooldown counts as a change.
                // That works because ready was stored before this point.
                sh->CurrentShootCooldown = sh->FirePreset ? sh->FirePreset->FireInterval : 0.0f;
                Shoot(*sh, *tg, at);
            }));
    };

    AddToEntityDisposable(
        entity, targeting->CurrentTarget.Subscribe([shooterRef, state, startShooting](
                                                       const engine::Ref<CShootingTarget>& target) {
            // Dropping the old target's timer or subscription first keeps the shooter from firing
            // at two targets. The cooldown value is untouched: a switch with 0.3 s left still
            // waits those 0.3 s.
            state->shooting->Clear();
            CBulletShooter* s = shooterRef.Get();
            if (!target.Get() || !s) {
                state->hadPrevTarget = false;
                return;
            }
            // Losing the target resets the flag, so the next one waits for the first-shot delay
            // again. The flag is set as soon as that delay starts, so a switch during it skips the
            // remainder.
            if (state->hadPrevTarget) {
                startShooting(target);
            } else {
                state->shooting->Add(KitStreams::Timer(s->FirstShotDelay).Subscribe([startShooting, target] {
                    startShooting(target);
                }));
            }
            state->hadPrevTarget = true;
        }));
}

}  // namespace tarnwick
