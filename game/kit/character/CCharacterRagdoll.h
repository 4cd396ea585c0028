#pragma once
// A ragdoll the character can fall into, and the push a hit gives it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/kit/anim/Animator.h"
#include "engine/kit/physics/Collider.h"
#include "engine/kit/physics/Rigidbody.h"
#include "engine/math/Vector3.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

class CCharacterRagdoll : public quillon::EntityComponent<CCharacterRagdoll> {
public:
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::SceneObject> RagdollRoot;
    engine::Ref<engine::Rigidbody> MainRB;
    engine::Ref<engine::Collider> MainCollider;
    float OnHitForce = 50;
    float OnHitForceRadius = 5;
    float OnHitForceUpwardsModifier = 0.4f;
    engine::ReactiveProperty<bool> ActiveRagdoll{false};
    std::vector<engine::Ref<engine::Rigidbody>> AllRagdollRBs;
    engine::ReactiveCommand<engine::Vector3> AddHitForce;

    // Fills AllRagdollRBs from RagdollRoot and all its descendants, a node before its children.
    void ListAllRBs();

protected:
    void OnComponentEnable() override { ActiveRagdoll = false; }
};

}  // namespace tarnwick
