#pragma once
// Data of the character kit that no system reads: the player and bot markers, a bot's behaviour
// state and the movement settings. Other code moves the characters.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/kit/physics/Rigidbody.h"
#include "engine/math/Vector3.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

class CPlayer : public quillon::EntityComponent<CPlayer> {};

class CBot : public quillon::EntityComponent<CBot> {};

enum class BotBehaviorState { Idle = 0, RandomMovement = 1, ChasePlayer = 2 };

class CBotBehaviour : public quillon::EntityComponent<CBotBehaviour> {
public:
    engine::ReactiveProperty<BotBehaviorState> CurrentBehaviorState{BotBehaviorState::Idle};
    engine::CompositeDisposable StateDisposable;
};

class CCharacterMovement : public quillon::EntityComponent<CCharacterMovement> {
public:
    float BaseVelocity = 5;
    float MaxVelocity = 0;  // 0 or less: no limit
    bool RotateInMovementDirection = true;
    float ConstantDownwardForce = 30;
    engine::Ref<engine::Rigidbody> RB;  // the own object's when not set
    std::vector<float> VelocityMultipliers;
    engine::Vector3 VelocityVector{};

protected:
    void OnComponentCreation() override {
        if (!RB) RB = GetSceneObject().GetComponent<engine::Rigidbody>();
    }
};

}  // namespace tarnwick
