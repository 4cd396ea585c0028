#pragma once
// A humanoid character's animation state, its run and hit animations and, when armed, the two
// body halves that turn towards the target.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/kit/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"
#include "game/kit/character/CharacterAnimations.h"

namespace tarnwick {

class CCharacterView : public quillon::EntityComponent<CCharacterView> {
public:
    bool WithGun = false;
    float RunThreshold = 0.2f;
    float StandardRunAnimationVelocity = 5;
    float TargetingRotationSpeed = 7;  // radians per second; the legs turn twice as fast
    float AdditionalRunAimAngle = 35;
    float AdditionalIdleAimAngle = 55;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::SceneObject> BottomBodyTransform, UpperBodyTransform;
    engine::ReactiveProperty<CharacterViewStates> CurrentState{CharacterViewStates::Showcase};
    engine::Ref<engine::SceneObject> AimTargetT;
    engine::Vector3 CurrentVelocity{};
    // Each holds the opposite of the direction its part faces.
    engine::Vector3 TargetBottomPartDir{}, TargetUpperPartDir{}, CurrentBottomPartDir{},
        CurrentUpperPartDir{};
    engine::ReactiveCommand<> PlayHitReaction;
    engine::ReactiveCommand<engine::AnimationClipPtr> AnimatorTransition;
    engine::CompositeDisposable CurrentStateDisposables;

    // The wait for the first round start, which outlives the entity's stay in its system but not
    // this component.
    void KeepRoundStartWait(engine::DisposablePtr wait);

protected:
    void OnComponentDisable() override { CurrentStateDisposables.Clear(); }
    void OnDestroy() override;

private:
    engine::DisposablePtr _roundStartWait;
};

}  // namespace tarnwick
