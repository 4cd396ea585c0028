#pragma once
// A gun: fires its preset's bullets at the targeting's current target.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"
#include "game/app/configs/FeedbackConfigs.h"
#include "game/app/pool/ObjectTemplate.h"

namespace tarnwick {

class CBulletShooter : public quillon::EntityComponent<CBulletShooter> {
public:
    std::shared_ptr<const WeaponPreset> FirePreset;
    // Seconds before the first shot at a newly acquired target.
    float FirstShotDelay = 0;
    engine::Ref<engine::SceneObject> BulletSpawnPointT;
    ObjectTemplatePtr BulletPrefab;    // carries a CBullet
    ObjectTemplatePtr MuzzleFxPrefab;  // or none
    engine::ReactiveProperty<float> CurrentShootCooldown{0.0f};
};

}  // namespace tarnwick
