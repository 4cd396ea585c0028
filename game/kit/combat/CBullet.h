#pragma once
// A flying bullet: a trigger sphere on a body without gravity, set up by the shooter that fires it.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/kit/physics/Collider.h"
#include "engine/kit/physics/Rigidbody.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/ecs/EntityComponent.h"
#include "game/app/pool/ObjectTemplate.h"

namespace tarnwick {

class CBullet : public quillon::EntityComponent<CBullet> {
public:
    engine::Ref<engine::Collider> HitCollider;  // the own object's when not set
    engine::Ref<engine::Rigidbody> RB;          // the own object's when not set
    engine::Ref<engine::SceneObject> ViewPart;
    engine::Ref<engine::ParticleSystem> VisualEffect;
    engine::Ref<engine::TrailRenderer> VisualEffectTrail;
    ObjectTemplatePtr HitTargetFxPrefab, HitFxPrefab, DisappearFxPrefab;
    std::int32_t WallsLM = 0;
    // Set by the shooter.
    std::vector<std::int32_t> TargetGroupsIndexes;
    float Velocity = 0, Damage = 0, ImpactDuration = 0, DespawnTime = 0;
    bool ShootThrough = false;
    engine::Vector3 Direction{};
    engine::CompositeDisposable HitDisposables;

    // What a template does once for its bullet: the collider a trigger, the body without gravity.
    void SetUpOwnBody();

protected:
    void OnComponentCreation() override;
    void OnComponentEnable() override;
};

}  // namespace tarnwick
