/*
 * Drives a character's animator from its view state. Registration subscribes to CurrentState, and
 * HandleState then either fades to one fixed animation or starts the gameplay streams. In gameplay
 * the frame update turns velocity into a running flag and a playback rate, a change of the flag
 * fades between idle and run, and a hit plays its reaction and returns. An armed character also
 * runs Aim at the end of the frame, whose answer sets the direction of the legs' animation in the
 * next update. Gameplay streams end on a state change or when the entity leaves the system.
 */
#include "game/kit/character/ESCharacterView.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/kit/physics/Rigidbody.h"
#include "engine/math/Quaternion.h"
#include "game/app/events/Events.h"
#include "game/kit/KitStreams.h"
#include "game/kit/combat/CTargeting.h"

namespace tarnwick {

const int ESCharacterView::SPEED = engine::Animator::StringToHash(CharacterAnimations::SPEED_PARAMETER);

namespace {

void Fade(CCharacterView& view, const char* state, float seconds) {
    if (engine::Animator* anim = view.Anim.Get()) anim->CrossFadeInFixedTime(state, seconds);
}

// Turns the part to face along -`oppositeDir` about the vertical, keeping its pitch and roll; a
// direction of no length keeps the yaw it has.
void FaceYaw(engine::SceneObject* part, engine::Vector3 oppositeDir) {
    if (!part || oppositeDir.SqrMagnitude() < 1e-12f) return;
    // The sign is flipped because the stored directions are opposites: (0, 0, -1) makes the part
    // face +z, a yaw of 0.
    const float yaw = engine::Quaternion::LookRotation(-oppositeDir, engine::Vector3::Up()).EulerAngles().y;
    const engine::Vector3 own = part->GetTransform().Rotation().EulerAngles();
    part->GetTransform().SetRotation(engine::Quaternion::Euler(own.x, yaw, own.z));
}

}  // namespace

const char* ESCharacterView::LocomotionState(bool withGun, bool running) {
    if (withGun) return running ? CharacterAnimations::RUN_WITH_GUN : CharacterAnimations::IDLE_WITH_GUN;
    return running ? CharacterAnimations::RUN : CharacterAnimations::IDLE;
}

const char* ESCharacterView::HitState(bool withGun, bool running) {
    // Unarmed, the idle and running reactions have the same name, so `running` makes no difference
    // here.
    if (!withGun) return CharacterAnimations::IDLE_HIT_REACTION;
    return running ? CharacterAnimations::RUN_HIT_REACTION_WITH_GUN
                   : CharacterAnimations::IDLE_HIT_REACTION_WITH_GUN;
}

const char* ESCharacterView::StateAnimation(CharacterViewStates state, bool withGun, int danceRoll) {
    switch (state) {
        case CharacterViewStates::Showcase:
            return withGun ? CharacterAnimations::IDLE_WITH_GUN : CharacterAnimations::IDLE;
        case CharacterViewStates::Dead:
            return CharacterAnimations::DEATH_FALL;
        case CharacterViewStates::Disappointed:
            return CharacterAnimations::SAD_START;
        case CharacterViewStates::Dance:
            return danceRoll == 0
                       ? CharacterAnimations::DANCE_1
                       : (danceRoll == 1 ? CharacterAnimations::DANCE_2 : CharacterAnimations::DANCE_3);
        // Gameplay has no single animation, so it ends in the same throw as an unknown value;
        // HandleState branches off before calling this.
        case CharacterViewStates::Gameplay:
            break;
    }
    throw std::out_of_range("newState");
}

// Without a target a running character faces its movement, with the upper half offset by the aim
// angle. Standing without a target leaves the wanted directions as they were, so a turn already
// begun is finished.
bool ESCharacterView::Aim(CCharacterView& v, bool running, float dt) {
    bool reverseBottom = false;
    const float a = running ? v.AdditionalRunAimAngle : v.AdditionalIdleAimAngle;
    const engine::Quaternion offset = engine::Quaternion::AngleAxis(a, engine::Vector3::Up());
    engine::SceneObject* upper = v.UpperBodyTransform.Get();
    engine::SceneObject* bottom = v.BottomBodyTransform.Get();
    if (engine::SceneObject* target = v.AimTargetT.Get()) {
        const engine::Vector3 from = (upper ? upper : &v.GetSceneObject())->GetTransform().Position();
        // Own position minus target position points away from the target, which is the opposite
        // direction that these fields hold.
        v.TargetUpperPartDir = offset * (from - target->GetTransform().Position());
        if (running) {
            v.TargetBottomPartDir = -v.CurrentVelocity;
            // Example of a retreat: the target is 4 units ahead on +z and the velocity is (0, 0,
            // -5). The upper direction is (0, 0, -4) turned by 35 degrees, the bottom one (0, 0,
            // 5), and their dot product is about -16.4. The legs therefore turn about to face +z
            // with the chest, and the run plays backwards.
            const float lengths = v.TargetUpperPartDir.Magnitude() * v.TargetBottomPartDir.Magnitude();
            // More than 90 degrees apart: a negative cosine, free of the rounding of an arc cosine.
            if (lengths >= 1e-15f && engine::Vector3::Dot(v.TargetUpperPartDir, v.TargetBottomPartDir) < 0)
                reverseBottom = true;
        } else {
            v.TargetBottomPartDir = v.TargetUpperPartDir;
        }
    } else if (running) {
        v.TargetUpperPartDir = offset * -v.CurrentVelocity;
        v.TargetBottomPartDir = -v.CurrentVelocity;
    }
    // In radians: at 7 per second a frame of 0.02 s allows 0.14 for the upper half and 0.28 for
    // the legs. The last argument of RotateTowards limits the change of length, which does not
    // matter to FaceYaw.
    const float step = dt * v.TargetingRotationSpeed;
    v.CurrentUpperPartDir =
        engine::Vector3::RotateTowards(v.CurrentUpperPartDir, v.TargetUpperPartDir, step, 1);
    const engine::Vector3 legsTo = reverseBottom ? -v.TargetBottomPartDir : v.TargetBottomPartDir;
    v.CurrentBottomPartDir = engine::Vector3::RotateTowards(v.CurrentBottomPartDir, legsTo, 2 * step, 2);
    FaceYaw(bottom, v.CurrentBottomPartDir);
    // The upper half comes last so that its yaw holds even where it is a child of the legs and was
    // turned with them.
    FaceYaw(upper, v.CurrentUpperPartDir);
    return reverseBottom;
}

void ESCharacterView::OnEntityRegistered(quillon::Entity& entity) {
    CCharacterView* view = entity.EComponent<CCharacterView>();
    if (!view) return;
    engine::Ref<CCharacterView> ref = view;
    engine::Ref<quillon::Entity> entityRef = &entity;
    engine::Ref<ESCharacterView> self = this;

    // Shared by the calls of the callback, so a transition lasting many frames is announced once.
    // A clip equal to the last one announced is not announced again.
    auto lastClip = std::make_shared<engine::AnimationClipPtr>();
    AddToEntityDisposable(entity, KitStreams::EveryUpdate().Subscribe([ref, lastClip] {
        CCharacterView* v = ref.Get();
        engine::Animator* anim = v ? v->Anim.Get() : nullptr;
        if (!anim || !anim->IsInTransition(0) || anim->NextClips().empty()) return;
        const engine::AnimationClipPtr clip = anim->NextClips().front();
        if (clip == *lastClip) return;
        *lastClip = clip;
        v->AnimatorTransition.Execute(clip);
    }));

    // The subscription delivers the current state at once, which is what starts the first
    // animation.
    AddToEntityDisposable(entity,
                          view->CurrentState.Subscribe([self, ref, entityRef](CharacterViewStates state) {
                              ESCharacterView* system = self.Get();
                              CCharacterView* v = ref.Get();
                              quillon::Entity* e = entityRef.Get();
                              if (system && v && e) system->HandleState(*e, *v, state);
                          }));

    view->KeepRoundStartWait(Events::RoundStarted().AsObservable().First().Subscribe([ref] {
        // The write reaches HandleState through the subscription above. If the entity is out of
        // the system by then, the value stays in CurrentState and is delivered at the next
        // registration.
        if (CCharacterView* v = ref.Get()) v->CurrentState = CharacterViewStates::Gameplay;
    }));
}

void ESCharacterView::HandleState(quillon::Entity& entity, CCharacterView& view, CharacterViewStates state) {
    // The old state's streams must end before new ones are added. Clear keeps the container
    // usable, whereas a disposed one would dispose whatever is added later.
    view.CurrentStateDisposables.Clear();
    if (state == CharacterViewStates::Gameplay) {
        StartGameplay(entity, view);
        return;
    }
    try {
        // The upper bound is exclusive, so the roll is 0, 1 or 2.
        const int roll = state == CharacterViewStates::Dance ? engine::Random::Range(0, 3) : 0;
        Fade(view, StateAnimation(state, view.WithGun, roll), StateFade);
    } catch (const std::out_of_range& e) {
        engine::Log::Error(std::string("[ESCharacterView]: argument out of range: ") + e.what() + " = " +
                               std::to_string(static_cast<int>(state)),
                           &view.GetSceneObject());
    }
}

void ESCharacterView::StartGameplay(quillon::Entity& entity, CCharacterView& view) {
    engine::Ref<CCharacterView> ref = &view;
    engine::Ref<ESCharacterView> self = this;
    engine::Ref<quillon::Entity> entityRef = &entity;
    // Gives a stream two owners, the current state and the entity's registration, and whichever
    // ends first disposes it. If an owner is already gone the stream is disposed at once, so none
    // runs on unowned.
    auto keep = [self, entityRef, ref](const engine::DisposablePtr& d) {
        CCharacterView* v = ref.Get();
        ESCharacterView* system = self.Get();
        quillon::Entity* e = entityRef.Get();
        if (!v || !system || !e) {
            d->Dispose();
            return;
        }
        v->CurrentStateDisposables.Add(d);
        system->AddToEntityDisposable(*e, d);
    };
    auto isRunning = std::make_shared<engine::ReactiveProperty<bool>>(false);
    auto reverseBottom = std::make_shared<bool>(false);
    engine::Ref<engine::Rigidbody> body = entity.GetSceneObject().GetComponent<engine::Rigidbody>();
    // Without a body CurrentVelocity is not written here and keeps whatever value it was given.
    const bool hasBody = body.Get() != nullptr;

    keep(KitStreams::EveryUpdate().Subscribe([ref, body, hasBody, isRunning, reverseBottom] {
        CCharacterView* v = ref.Get();
        if (!v) return;
        if (hasBody)
            if (engine::Rigidbody* rb = body.Get()) {
                const engine::Vector3 velocity = rb->Velocity();
                // Vertical speed is dropped, so falling does not count as running.
                v->CurrentVelocity = {velocity.x, 0, velocity.z};
            }
        const float length = v->CurrentVelocity.Magnitude();
        const bool running = length >= v->RunThreshold;
        *isRunning = running;
        engine::Animator* anim = v->Anim.Get();
        if (!anim) return;
        if (running) {
            // At a standard velocity of 5, a speed of 2.5 plays the run at 0.5, or at -0.5 with
            // the legs turned about.
            const float rate = length / v->StandardRunAnimationVelocity;
            anim->SetFloat(SPEED, *reverseBottom ? -rate : rate);
        } else {
            anim->SetFloat(SPEED, 1);
        }
    }));

    // The flag is assigned in every update, but the property passes on changes alone, so the fade
    // is not restarted each frame. The first value arrives on subscribing and starts the
    // locomotion animation.
    keep(isRunning->Subscribe([ref](bool running) {
        if (CCharacterView* v = ref.Get()) Fade(*v, LocomotionState(v->WithGun, running), LocomotionFade);
    }));

    keep(view.PlayHitReaction.Subscribe([ref, isRunning, keep] {
        CCharacterView* v = ref.Get();
        if (!v) return;
        // The wait for the transition is set up before the fade below, since the clip it reports
        // gives the length of the reaction.
        keep(v->AnimatorTransition.AsObservable().First().Subscribe(
            [ref, isRunning, keep](const engine::AnimationClipPtr& clip) {
                // A 1 s clip waits 0.8 s, so the 0.2 s fade back ends with the clip. A missing
                // clip gives -0.2, which the timer fires in the next frame.
                const float wait = (clip ? clip->length : 0.0f) - LocomotionFade;
                keep(KitStreams::Timer(wait).Subscribe([ref, isRunning] {
                    // The flag is read when the timer fires, so a character that began running
                    // during the reaction returns to the run.
                    if (CCharacterView* w = ref.Get())
                        Fade(*w, LocomotionState(w->WithGun, isRunning->Value()), LocomotionFade);
                }));
            }));
        Fade(*v, HitState(v->WithGun, isRunning->Value()), StateFade);
    }));

    if (!view.WithGun) return;
    // All four directions start opposite to the current facing, so the halves do not swing before
    // there is a target or movement.
    const engine::Vector3 back =
        -(view.GetSceneObject().GetTransform().Rotation() * engine::Vector3::Forward());
    view.TargetBottomPartDir = view.TargetUpperPartDir = view.CurrentBottomPartDir =
        view.CurrentUpperPartDir = back;
    if (CTargeting* targeting = entity.EComponent<CTargeting>()) {
        keep(targeting->CurrentTarget.Subscribe([ref](const engine::Ref<CShootingTarget>& target) {
            CCharacterView* v = ref.Get();
            if (!v) return;
            CShootingTarget* t = target.Get();
            v->AimTargetT = t ? &t->GetSceneObject() : nullptr;
        }));
    }
    // Runs after the behaviours' LateUpdate, so nothing they do to the pose in that frame replaces
    // the yaw.
    keep(KitStreams::EveryEndOfFrame().Subscribe([ref, isRunning, reverseBottom] {
        if (CCharacterView* v = ref.Get())
            *reverseBottom = Aim(*v, isRunning->Value(), engine::Time::DeltaTime());
    }));
}

}  // namespace tarnwick
