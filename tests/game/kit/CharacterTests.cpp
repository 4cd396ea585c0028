// Character views (states by name, the round start, running, aiming, hit reactions), faces and
// ragdolls, and a scene where a shot kills a character that falls as a ragdoll.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/events/Events.h"
#include "game/kit/KitFixture.h"
#include "game/kit/character/CCharacterFace.h"
#include "game/kit/character/CCharacterRagdoll.h"
#include "game/kit/character/CCharacterView.h"
#include "game/kit/character/ESCharacterFace.h"
#include "game/kit/character/ESCharacterRagdoll.h"
#include "game/kit/character/ESCharacterView.h"

namespace {

using tarnwick::CCharacterView;
using tarnwick::CharacterAnimations;
using tarnwick::CharacterViewStates;
using tarnwick::ESCharacterView;

// Length in seconds of the hit reaction clips. The waits in the hit test are counted against it,
// so a new value here moves the moment of the blend back and those waits must move too.
constexpr float HitClipLength = 1.0f;

// The clip gets only a name and a length, because these tests compare names and timing and look at
// no pose.
engine::AnimationClipPtr Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// A controller with every state the view plays, one clip each.
void AddStates(engine::Animator& anim) {
    // A state and its clip share one name, so a transition reported by its clip can be compared
    // with the same constants as a state name.
    const std::vector<const char*> names = {CharacterAnimations::IDLE,
                                            CharacterAnimations::IDLE_WITH_GUN,
                                            CharacterAnimations::IDLE_HIT_REACTION,
                                            CharacterAnimations::IDLE_HIT_REACTION_WITH_GUN,
                                            CharacterAnimations::RUN,
                                            CharacterAnimations::RUN_WITH_GUN,
                                            CharacterAnimations::RUN_HIT_REACTION_WITH_GUN,
                                            CharacterAnimations::DEATH_FALL,
                                            CharacterAnimations::SAD_START,
                                            CharacterAnimations::DANCE_1,
                                            CharacterAnimations::DANCE_2,
                                            CharacterAnimations::DANCE_3};
    for (const char* n : names) {
        const std::string name = n;
        // The length follows from the text of the name: one that contains "Hit" lasts
        // HitClipLength, the others 2 s.
        const bool hit = name.find("Hit") != std::string::npos;
        // Only the two plain run states are tied to the "speed" parameter. The run hit reaction
        // equals neither name, so its parameter stays empty.
        const bool run = name == CharacterAnimations::RUN || name == CharacterAnimations::RUN_WITH_GUN;
        anim.AddState({name, {Clip(name, hit ? HitClipLength : 2.0f)}, run ? "speed" : ""});
    }
    // The parameter starts at 1. A character whose speed nothing writes still reads 1, which the
    // bodiless case below relies on.
    anim.AddParameter("speed", 1);
}

// Fixture for the character tests: it runs the combat, view, face and ragdoll systems together and
// collects logged errors. Tests build a character with Character(), set its state or its body's
// velocity, step frames and then read the animator through Playing() and Speed().
class CharacterTest : public kit_test::KitTest {
protected:
    CharacterTest() {
        AddCombatSystems();
        AddSystem<ESCharacterView>();
        AddSystem<tarnwick::ESCharacterFace>();
        AddSystem<tarnwick::ESCharacterRagdoll>();
        // The sink is added after the systems, so errors logged while they start are not
        // collected. It captures this, so it must not outlive the fixture.
        sink = engine::Log::AddSink([this](const engine::LogLine& l) {
            if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
        });
    }
    // This body runs before the members are destroyed and before the base class tears the world
    // down, so a line logged during teardown cannot reach a dead errors vector.
    ~CharacterTest() override { engine::Log::RemoveSink(sink); }

    // Builds a character that has already run one frame. With a gun it also gets separate legs and
    // chest and a targeting component; without a body it has neither Rigidbody nor collider, so
    // nothing gives it a velocity.
    CCharacterView* Character(bool withGun, bool body = true, engine::Vector3 at = {}) {
        auto* o = engine::SceneObject::Create("Character");
        o->GetTransform().SetPosition(at);
        // Inactive until all fields are set, so that the character does not start with no animator
        // or with half of its aiming parts.
        o->SetActive(false);
        if (body) {
            auto* rb = o->AddComponent<engine::Rigidbody>();
            // Without gravity and with rotation frozen, the body keeps the velocity a test gives
            // it, and physics adds no turn to the yaw the aiming tests measure.
            rb->SetUseGravity(false);
            rb->SetFreezeRotation(true);
            o->AddComponent<engine::CapsuleCollider>()->SetCenter({0, 1, 0});
        }
        auto* anim = o->AddComponent<engine::Animator>();
        AddStates(*anim);
        auto* view = o->AddComponent<CCharacterView>();
        view->WithGun = withGun;
        view->Anim = anim;
        if (withGun) {
            // Legs and chest are siblings under the character, so each can turn without carrying
            // the other along.
            auto* legs = engine::SceneObject::Create("Legs");
            legs->SetParent(o);
            auto* chest = engine::SceneObject::Create("Chest");
            chest->SetParent(o);
            chest->GetTransform().SetLocalPosition({0, 1.4f, 0});
            view->BottomBodyTransform = legs;
            view->UpperBodyTransform = chest;
            auto* targeting = o->AddComponent<tarnwick::CTargeting>();
            // Group 1 is the default group of Target(), and a range of 20 covers the enemies
            // placed 8 and 10 units away.
            targeting->TargetGroupsIndexes = {1};
            targeting->ShootingRange = 20;
        }
        o->SetActive(true);
        Frames(1);
        return view;
    }
    static engine::Animator& Anim(CCharacterView* v) { return *v->Anim.Get(); }
    // While a blend runs, the state being blended to counts as playing. This lets a test check a
    // requested animation right after the request, before a frame has passed; CurrentStateName()
    // alone would still give the old state.
    static std::string Playing(CCharacterView* v) {
        engine::Animator& a = Anim(v);
        return a.IsInTransition(0) ? a.NextStateName() : a.CurrentStateName();
    }
    static float Speed(CCharacterView* v) { return Anim(v).GetFloat(ESCharacterView::SPEED); }
    // Yaw in degrees about the vertical axis: 0 faces +z and 90 faces +x.
    static float Yaw(engine::SceneObject* o) { return o->GetTransform().Rotation().EulerAngles().y; }

    // Texts of the error lines logged since the fixture was built or since a test last cleared
    // them.
    std::vector<std::string> errors;
    int sink = 0;
};

TEST_F(CharacterTest, EachStatePlaysItsAnimationByNameAndAnUnknownStateIsAnError) {
    CCharacterView* unarmed = Character(false);
    CCharacterView* armed = Character(true);
    EXPECT_EQ(Playing(unarmed), CharacterAnimations::IDLE);
    EXPECT_EQ(Playing(armed), CharacterAnimations::IDLE_WITH_GUN);
    // The names are spelled out instead of taken from the constants, so a constant whose text no
    // longer fits the animator's state fails here.
    const std::vector<std::pair<CharacterViewStates, std::string>> table = {
        {CharacterViewStates::Dead, "Sweep Fall"}, {CharacterViewStates::Disappointed, "Rejected"}};
    for (const auto& row : table) {
        unarmed->CurrentState = row.first;
        // No frame runs between the assignment and this check: the view reacts to the new state at
        // once. The 0.2 s that follow are for the blend to end, after which the current state
        // itself must carry the name.
        EXPECT_EQ(Playing(unarmed), row.second);
        Seconds(0.2);
        EXPECT_EQ(Anim(unarmed).CurrentStateName(), row.second);
    }
    unarmed->CurrentState = CharacterViewStates::Dance;
    const std::string dance = Playing(unarmed);
    // The view may pick any of the three dances, so the test accepts each of them and prints the
    // one it got.
    EXPECT_TRUE(dance == "Chicken Dance" || dance == "Ymca Dance" || dance == "Samba Dancing") << dance;
    errors.clear();
    // A value outside the enum must not throw out of the assignment. It ends as exactly one logged
    // error that names newState, while a direct call of StateAnimation with the same value throws
    // out_of_range.
    unarmed->CurrentState = static_cast<CharacterViewStates>(7);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("newState"), std::string::npos);
    EXPECT_THROW(ESCharacterView::StateAnimation(static_cast<CharacterViewStates>(7), false, 0),
                 std::out_of_range);
}

TEST_F(CharacterTest, TheFirstRoundStartBringsGameplayEvenToADisabledCharacterAndNeverToADestroyedOne) {
    CCharacterView* standing = Character(false);
    CCharacterView* disabled = Character(false);
    CCharacterView* destroyed = Character(false);
    disabled->Disable();
    // The pointer dangles from here on, so nothing below reads it. What is tested is that the
    // round start passes the destroyed view by.
    engine::SceneObject::DestroyImmediate(&destroyed->GetSceneObject());
    Frames(1);
    tarnwick::Events::RoundStarted().Execute();
    // The event reaches the views inside Execute(), so no frame is needed before the states are
    // read.
    EXPECT_EQ(standing->CurrentState.Value(), CharacterViewStates::Gameplay);
    EXPECT_EQ(disabled->CurrentState.Value(), CharacterViewStates::Gameplay);
    // Moving the state away from Gameplay makes a second reaction visible; a view still listening
    // would go back to Gameplay.
    standing->CurrentState = CharacterViewStates::Dead;
    tarnwick::Events::RoundStarted().Execute();
    EXPECT_EQ(standing->CurrentState.Value(), CharacterViewStates::Dead) << "only the first round start";
}

TEST_F(CharacterTest, GameplayRunsFromTheBodysSpeedAndAThresholdSpeedCountsAsRunning) {
    CCharacterView* view = Character(false);
    CCharacterView* bodiless = Character(false, false);
    view->CurrentState = CharacterViewStates::Gameplay;
    bodiless->CurrentState = CharacterViewStates::Gameplay;
    Frames(2);
    EXPECT_EQ(Playing(view), CharacterAnimations::IDLE);
    auto* rb = view->GetSceneObject().GetComponent<engine::Rigidbody>();
    // The forward part equals the threshold exactly, so this fails if the comparison leaves the
    // threshold itself out.
    rb->SetVelocity({0, 3, view->RunThreshold});  // the vertical part does not count
    Frames(2);
    EXPECT_EQ(Playing(view), CharacterAnimations::RUN);
    // The animator's speed is the horizontal speed divided by 5. The upward 3 would raise it if it
    // were counted.
    EXPECT_NEAR(Speed(view), view->RunThreshold / 5, 1e-4f);
    // The horizontal length is sqrt(9 + 16) = 5, and 5 / 5 gives 1.
    rb->SetVelocity({3, 0, 4});
    Frames(2);
    EXPECT_NEAR(Speed(view), 1.0f, 1e-4f);
    // No body and no other writer: it never runs.
    Seconds(0.5);
    EXPECT_EQ(Playing(bodiless), CharacterAnimations::IDLE);
    // This is the parameter's starting value from AddStates, which shows that nothing has written
    // it.
    EXPECT_EQ(Speed(bodiless), 1);
}

TEST_F(CharacterTest, LegsStayForwardAtNinetyDegreesFromTheAimAndTurnAboutAtNinetyOne) {
    // The two angles lie on either side of the limit: 90 still counts as forward and 91 does not.
    for (float degrees : {90.0f, 91.0f}) {
        CCharacterView* view = Character(true);
        // With the extra run angle at zero, the angle under test is the plain one between the aim
        // and the legs.
        view->AdditionalRunAimAngle = 0;
        view->CurrentVelocity = {0, 0, 1};
        // For 90 degrees the vector is written as (1, 0, 0), because the cosine of a rounded pi /
        // 2 is not exactly zero and could tip the limit. For 91 degrees it is about (0.99985, 0,
        // 0.01745), whose dot product with (0, 0, -1) is slightly negative.
        const float r = degrees * 3.14159265f / 180;
        // The aim vector (chest - target) at `degrees` from the legs' vector -velocity (0, 0, -1).
        const engine::Vector3 aim =
            degrees == 90 ? engine::Vector3{1, 0, 0} : engine::Vector3{std::sin(r), 0, -std::cos(r)};
        const engine::Vector3 chest = view->UpperBodyTransform->GetTransform().Position();
        auto* target = engine::SceneObject::Create("Target");
        // Subtracting the aim from the chest makes chest - target give the aim back; for 90
        // degrees the target stands at (-1, 1.4, 0).
        target->GetTransform().SetPosition(chest - aim);
        view->AimTargetT = target;
        // Aim returns whether the legs are turned about. It is called directly with a 0.02 s step,
        // so the result does not depend on targeting.
        EXPECT_EQ(ESCharacterView::Aim(*view, true, 0.02f), degrees > 90) << degrees;
    }
    // In gameplay the turned-about legs play the run backwards.
    CCharacterView* view = Character(true, true, {0, 0, 0});
    view->AdditionalRunAimAngle = 0;
    // The target is 8 units behind, within the range of 20, while the body moves towards +z. It
    // has no collider, since it only has to be aimed at.
    Target("Behind", {0, 0, -8}, 100, false);
    view->CurrentState = CharacterViewStates::Gameplay;
    view->GetSceneObject().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 2});
    Frames(5);
    // A speed of 2 gives 2 / 5 = 0.4, and the sign is negative because the legs are turned about.
    EXPECT_NEAR(Speed(view), -0.4f, 1e-3f);
}

TEST_F(CharacterTest, AnArmedCharacterTurnsItsChestTowardsItsTargetAtItsRate) {
    CCharacterView* view = Character(true);
    view->AdditionalIdleAimAngle = 0;
    engine::SceneObject* enemy = Target("Enemy", {10, 0, 0}, 100, false);
    view->CurrentState = CharacterViewStates::Gameplay;
    Frames(2);
    // Nothing in the test sets AimTargetT; it is filled from the character's own targeting.
    EXPECT_EQ(view->AimTargetT.Get(), enemy);
    // 7 rad/s from facing +z to facing +x: a quarter turn in about 0.22 s, the legs twice as fast.
    Frames(5);
    // At most 7 frames of turning, 0.14 s, have passed. The chest has covered up to 7 * 0.14 =
    // 0.98 rad, about 56 degrees, while the legs at 14 rad/s need 1.571 / 14 = 0.112 s and are
    // done after six frames.
    const float chest = Yaw(view->UpperBodyTransform.Get());
    EXPECT_GT(chest, 20);
    EXPECT_LT(chest, 89);
    EXPECT_NEAR(Yaw(view->BottomBodyTransform.Get()), 90, 0.5f);
    Seconds(0.5);
    EXPECT_NEAR(Yaw(view->UpperBodyTransform.Get()), 90, 0.5f);
}

TEST_F(CharacterTest, AnAimWithNoDirectionLeftKeepsTheBodysYaw) {
    CCharacterView* view = Character(true);
    view->AdditionalIdleAimAngle = 0;
    engine::SceneObject* enemy = Target("Enemy", {10, 0, 0}, 100, false);
    view->AimTargetT = enemy;
    // No frame runs after the enemy is built, so only these calls turn the parts. Thirty steps
    // make 0.6 s, well over the 0.22 s of a quarter turn.
    for (int i = 0; i < 30; ++i) ESCharacterView::Aim(*view, false, 0.02f);
    ASSERT_NEAR(Yaw(view->UpperBodyTransform.Get()), 90, 0.5f);
    // A target on the chest itself: the wanted direction has no length and the turn shrinks to none.
    enemy->GetTransform().SetPosition(view->UpperBodyTransform->GetTransform().Position());
    for (int i = 0; i < 30; ++i) ESCharacterView::Aim(*view, false, 0.02f);
    // A zero vector has no yaw of its own. The parts must keep their last 90 degrees, and a
    // rotation built from the zero direction could swing them elsewhere.
    EXPECT_EQ(view->CurrentUpperPartDir, engine::Vector3{});
    EXPECT_NEAR(Yaw(view->UpperBodyTransform.Get()), 90, 0.5f);
    EXPECT_NEAR(Yaw(view->BottomBodyTransform.Get()), 90, 0.5f);
}

TEST_F(CharacterTest, AHitBlendsBackByTheRunningFlagOfThatMomentAndAStateChangeEndsTheWait) {
    CCharacterView* view = Character(false);
    view->CurrentState = CharacterViewStates::Gameplay;
    // The blend into gameplay has to be over before the subscription, or its transition would be
    // recorded with the hit's.
    Seconds(0.3);
    std::vector<std::string> transitions;
    auto watch = view->AnimatorTransition.Subscribe(
        [&transitions](const engine::AnimationClipPtr& c) { transitions.push_back(c->name); });
    view->PlayHitReaction.Execute();
    EXPECT_EQ(Playing(view), CharacterAnimations::IDLE_HIT_REACTION);
    Seconds(0.3);
    // Exactly one transition is reported, the one into the hit reaction.
    EXPECT_EQ(transitions, (std::vector<std::string>{CharacterAnimations::IDLE_HIT_REACTION}));
    view->GetSceneObject().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 2});  // runs after the hit
    Seconds(0.3);
    EXPECT_EQ(Anim(view).CurrentStateName(), CharacterAnimations::RUN) << "the run's own fade on starting";
    view->GetSceneObject().GetComponent<engine::Rigidbody>()->SetVelocity({});
    Seconds(0.1);
    // This is 0.3 + 0.3 + 0.1 = 0.7 s after the hit, before the back-blend falls due. Running has
    // gone on, off and on again by then, so the choice must come from the flag at that moment and
    // not from the one at the hit.
    view->GetSceneObject().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 2});
    Seconds(0.3);  // 1.0 - 0.2 s after the hit's transition the back-blend chooses running
    EXPECT_EQ(Playing(view), CharacterAnimations::RUN);

    // A state change before the next transition ends the wait for it: the fall stays.
    view->GetSceneObject().GetComponent<engine::Rigidbody>()->SetVelocity({});
    Seconds(0.3);
    view->PlayHitReaction.Execute();
    // Set with no frame after the hit, so the view is still waiting for the hit's transition when
    // the state changes.
    view->CurrentState = CharacterViewStates::Dead;
    // Two seconds go well past the time of the back-blend; a wait that had survived would have
    // replaced the fall by now.
    Seconds(2);
    EXPECT_EQ(Anim(view).CurrentStateName(), CharacterAnimations::DEATH_FALL);
    // The callback refers to the local vector, and the view lives on after this function, so the
    // subscription has to end here.
    watch->Dispose();
}

TEST_F(CharacterTest, TheFaceShowsEachExpressionsSpriteAndKeepsItsFaceForOneWithout) {
    auto* o = engine::SceneObject::Create("Face");
    o->SetActive(false);
    auto* face = o->AddComponent<tarnwick::CCharacterFace>();
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    face->FaceSR = sr;
    // Both sprites have the same single white pixel; they are told apart as objects, not by their
    // picture.
    const std::vector<std::uint8_t> pixel = {255, 255, 255, 255};
    auto idle = engine::Sprite::FromRGBA(1, 1, pixel);
    auto scared = engine::Sprite::FromRGBA(1, 1, pixel);
    face->FaceSprites = {{tarnwick::FaceExpression::Idle, idle}, {tarnwick::FaceExpression::Scared, scared}};
    o->SetActive(true);
    Frames(1);
    // Idle shows without being set, so it is the expression a face starts with.
    EXPECT_EQ(sr->GetSprite(), idle);
    face->CurrentExpression = tarnwick::FaceExpression::Scared;
    EXPECT_EQ(sr->GetSprite(), scared);
    face->CurrentExpression = tarnwick::FaceExpression::Dead;  // no sprite for it
    EXPECT_EQ(sr->GetSprite(), scared);
}

// Adds a ragdoll to a character from Character(), which must have been built with a body because
// the ragdoll takes over its Rigidbody and collider.
class RagdollTest : public CharacterTest {
protected:
    // A character with a kinematic main body and two bones under a root.
    tarnwick::CCharacterRagdoll* Ragdoll(engine::SceneObject* o, bool mainKinematic, bool mainTrigger) {
        // Character() has already activated the object, so it is switched off again while the
        // ragdoll's fields and bones are put in place.
        o->SetActive(false);
        auto* r = o->AddComponent<tarnwick::CCharacterRagdoll>();
        r->Anim = o->GetComponent<engine::Animator>();
        r->MainRB = o->GetComponent<engine::Rigidbody>();
        r->MainCollider = o->GetComponent<engine::Collider>();
        // These flags are set before activation, as they are the upright values that switching the
        // ragdoll off has to give back.
        r->MainRB->SetKinematic(mainKinematic);
        r->MainCollider->SetTrigger(mainTrigger);
        auto* root = engine::SceneObject::Create("Hips");
        root->SetParent(o);
        root->GetTransform().SetLocalPosition({0, 1, 0});
        auto* leg = engine::SceneObject::Create("Leg");
        leg->SetParent(root);
        leg->GetTransform().SetLocalPosition({0, -0.5f, 0});
        for (engine::SceneObject* bone : {root, leg}) {
            auto* body = bone->AddComponent<engine::Rigidbody>();
            // Bones start kinematic, which is their state while the ragdoll is off.
            body->SetKinematic(true);
            body->SetMass(10);
            bone->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        }
        r->RagdollRoot = root;
        // Called once the root is set and both bones have bodies. It lists two, the hips first,
        // and leaves the main body out.
        r->ListAllRBs();
        o->SetActive(true);
        Frames(1);
        return r;
    }
};

TEST_F(RagdollTest, SwitchingOnAndOffRestoresTheUprightFlagsAndAPushNeedsItOn) {
    // Both flag values are tried, because with one alone, always writing that value would look the
    // same as restoring it.
    for (bool upright : {false, true}) {
        CCharacterView* view = Character(false);
        tarnwick::CCharacterRagdoll* r = Ragdoll(&view->GetSceneObject(), upright, upright);
        ASSERT_EQ(r->AllRagdollRBs.size(), 2u);
        r->AddHitForce.Execute({1, 0, 0});
        EXPECT_EQ(r->AllRagdollRBs[0]->Velocity(), engine::Vector3{}) << "off: no push";
        // The animator stops and the main body turns kinematic with a trigger collider, which
        // leaves the motion to the freed bones.
        r->ActiveRagdoll = true;
        EXPECT_FALSE(r->Anim->Enabled());
        EXPECT_TRUE(r->MainRB->IsKinematic());
        EXPECT_TRUE(r->MainCollider->IsTrigger());
        for (auto& bone : r->AllRagdollRBs) EXPECT_FALSE(bone->IsKinematic());
        r->ActiveRagdoll = false;
        EXPECT_TRUE(r->Anim->Enabled());
        EXPECT_EQ(r->MainRB->IsKinematic(), upright);
        EXPECT_EQ(r->MainCollider->IsTrigger(), upright);
        for (auto& bone : r->AllRagdollRBs) EXPECT_TRUE(bone->IsKinematic());
    }
}

TEST_F(RagdollTest, AShotKillsACharacterThatFallsAsARagdollPushedAlongTheShot) {
    CCharacterView* victim = Character(false, true, {6, 0, 0});
    engine::SceneObject& o = victim->GetSceneObject();
    // The main collider is no trigger here, so it stands solid in the bullet's way.
    tarnwick::CCharacterRagdoll* ragdoll = Ragdoll(&o, true, false);
    o.SetActive(false);
    o.AddComponent<tarnwick::CShootingTarget>()->GroupIndex = 1;
    auto* hittable = o.AddComponent<tarnwick::CBulletHittable>();
    // The health equals the preset's bullet damage of 10, so the first hit kills.
    o.AddComponent<tarnwick::CHealth>()->MaxHealth = 10;
    o.SetActive(true);
    engine::CompositeDisposable scene;
    // The callbacks hold these references and not raw pointers, so they can test whether the
    // object still exists.
    engine::Ref<tarnwick::CCharacterRagdoll> ragdollRef = ragdoll;
    engine::Ref<CCharacterView> victimRef = victim;
    // The scene's own wiring (nothing in the kit links death to the ragdoll): a death falls as a
    // ragdoll, pushed along the shot that killed.
    auto lastShot = std::make_shared<engine::Vector3>();
    // The direction is stored when the shot lands and read at the death, so Shot has to come
    // before Died; otherwise the push would be a zero vector.
    scene.Add(hittable->Shot.Subscribe(
        [lastShot](const tarnwick::DirectionalHitData& hit) { *lastShot = hit.HitDirection; }));
    scene.Add(o.GetComponent<tarnwick::CHealth>()->Died.Subscribe([ragdollRef, victimRef, lastShot] {
        if (victimRef) victimRef->CurrentState = CharacterViewStates::Dead;
        if (!ragdollRef) return;
        // The ragdoll goes on before the push, since a push while it is off does nothing.
        ragdollRef->ActiveRagdoll = true;
        ragdollRef->AddHitForce.Execute(*lastShot);
    }));
    // The bullet crosses 6 units at 20 units/s in about 0.3 s, so 0.6 s leaves time for the death
    // and the push. The next shot is not due until 1 s.
    Shooter({0, 0, 0}, Preset(1), 10);
    Seconds(0.6);
    EXPECT_EQ(victim->CurrentState.Value(), CharacterViewStates::Dead);
    EXPECT_TRUE(ragdoll->ActiveRagdoll.Value());
    // Index 0 is the hips, the root of the ragdoll, which started at x = 6 and y = 1.
    engine::Rigidbody* hips = ragdoll->AllRagdollRBs[0].Get();
    EXPECT_GT(hips->Velocity().x, 1) << "pushed away from the shooter";
    EXPECT_GT(hips->Velocity().y, 0) << "lifted by the upwards modifier";
    Seconds(1);
    EXPECT_LT(hips->Velocity().y, 0) << "then falls";
    EXPECT_GT(hips->GetSceneObject().GetTransform().Position().x, 6.5f);
}

}  // namespace
