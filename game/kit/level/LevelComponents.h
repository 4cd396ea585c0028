#pragma once
// The level pieces: the finish zone, pick-up items, the distance to the player and the level's
// data.
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/kit/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/ReactiveCommand.h"
#include "framework/ecs/EntityComponent.h"
#include "game/app/pool/ObjectTemplate.h"

namespace tarnwick {

// Needs a rigid body and a box collider on its object.
class CFinishZone : public quillon::EntityComponent<CFinishZone> {
public:
    engine::Ref<engine::Collider> ZoneCollider;  // the own object's when not set
    float FountainsDuration = 2;
    std::vector<engine::Ref<engine::ParticleSystem>> MoneyFountainsPS;

protected:
    void OnComponentCreation() override {
        if (!ZoneCollider) ZoneCollider = GetSceneObject().GetComponent<engine::Collider>();
    }
};

// Needs a CDistanceToPlayer on its object.
class CPickUpItem : public quillon::EntityComponent<CPickUpItem> {
public:
    float PickUpRange = 3;
    float PullHeight = 1;
    float PullHeightOffset = 1;
    float PullTime = 0.4f;
    // True: back to the pool when picked; false: destroyed.
    bool PoolVariant = false;
    engine::Ref<engine::Collider> ActivationCollider;  // the own object's when not set
    ObjectTemplatePtr PickUpFxPrefab;
    engine::ReactiveCommand<> Picked;

protected:
    void OnComponentCreation() override {
        if (!ActivationCollider) ActivationCollider = GetSceneObject().GetComponent<engine::Collider>();
    }
};

class CDistanceToPlayer : public quillon::EntityComponent<CDistanceToPlayer> {
public:
    static constexpr float NoPlayer = std::numeric_limits<float>::max();
    // Measure in the horizontal plane at the player's height.
    bool IgnoreY = false;
    float DistanceToPlayerSqr = NoPlayer;

protected:
    void OnComponentEnable() override { DistanceToPlayerSqr = NoPlayer; }
};

class CLevelData : public quillon::EntityComponent<CLevelData> {
public:
    engine::Ref<engine::SceneObject> PlayerSpawnPoint;
};

}  // namespace tarnwick
