// The physics wrapper: trigger enters (kinematic into static or kinematic, asleep, ordered),
// line casts (layer mask, trigger rule, moved transforms), bodies, run-time kinematic switches
// and explosion pushes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/kit/physics/Collider.h"
#include "engine/kit/physics/Physics.h"
#include "engine/kit/physics/PhysicsWorld.h"
#include "engine/kit/physics/Rigidbody.h"
#include "engine/rx/CompositeDisposable.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Rigidbody;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;

class PhysicsTest : public testing_support::EngineTest {
protected:
    // One physics step per frame.
    void Steps(int n) { Step(n, 0.02); }

    BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger, int layer = 0) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->SetLayer(layer);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    Rigidbody* Ball(const std::string& name, Vector3 at, bool kinematic, bool gravity = false) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        auto* body = o->AddComponent<Rigidbody>();
        body->SetKinematic(kinematic);
        body->SetUseGravity(gravity);
        o->AddComponent<SphereCollider>()->SetRadius(0.5f);
        return body;
    }
    // Records "receiver<-other" for every enter the collider reports.
    void Watch(Collider* c) {
        subs.Add(c->OnTriggerEnter().Subscribe([this, c](Collider* other) {
            enters.push_back(c->GetSceneObject().Name() + "<-" + other->GetSceneObject().Name());
        }));
    }

    std::vector<std::string> enters;
    engine::CompositeDisposable subs;
};

TEST_F(PhysicsTest, AKinematicBodyEnteringAStaticOrKinematicTriggerFiresOnceOnBothSides) {
    for (bool kinematicZone : {false, true}) {
        enters.clear();
        BoxCollider* zone = Box(kinematicZone ? "KZone" : "Zone", {0, 0, 0}, {2, 2, 2}, true);
        if (kinematicZone) zone->GetSceneObject().AddComponent<Rigidbody>()->SetKinematic(true);
        Rigidbody* mover = Ball("Mover", {-5, 0, 0}, true);
        Watch(zone);
        Watch(mover->GetSceneObject().GetComponent<Collider>());
        for (int i = 0; i < 20; ++i) {  // through the zone and out the other side
            mover->GetSceneObject().GetTransform().SetPosition({-5.0f + 0.5f * static_cast<float>(i), 0, 0});
            Steps(1);
        }
        const std::string z = zone->GetSceneObject().Name();
        EXPECT_EQ(enters, (std::vector<std::string>{z + "<-Mover", "Mover<-" + z})) << z;
        SceneObject::DestroyImmediate(&zone->GetSceneObject());
        SceneObject::DestroyImmediate(&mover->GetSceneObject());
    }
}

TEST_F(PhysicsTest, ASleepingPairStillReportsItsEntry) {
    Rigidbody* zone = Ball("Zone", {0, 0, 0}, false);
    zone->GetSceneObject().GetComponent<Collider>()->SetTrigger(true);
    Rigidbody* sleeper = Ball("Sleeper", {5, 0, 0}, false);
    Watch(zone->GetSceneObject().GetComponent<Collider>());
    Steps(2);
    zone->Sleep();
    sleeper->Sleep();
    sleeper->GetSceneObject().GetTransform().SetPosition({0.3f, 0, 0});
    Steps(2);
    EXPECT_TRUE(zone->IsSleeping());
    EXPECT_TRUE(sleeper->IsSleeping());
    EXPECT_EQ(enters, (std::vector<std::string>{"Zone<-Sleeper"}));
}

TEST_F(PhysicsTest, EntersOfOneStepArriveInTheOrderTheCollidersWereMade) {
    BoxCollider* first = Box("First", {0, 0, 0}, {1, 1, 1}, true);
    BoxCollider* second = Box("Second", {0, 0, 0}, {1, 1, 1}, true);
    Rigidbody* mover = Ball("Mover", {9, 0, 0}, true);
    Watch(mover->GetSceneObject().GetComponent<Collider>());
    Watch(second);
    Watch(first);
    Steps(1);
    mover->GetSceneObject().GetTransform().SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(enters,
              (std::vector<std::string>{"First<-Mover", "Mover<-First", "Second<-Mover", "Mover<-Second"}));
    Steps(3);
    EXPECT_EQ(enters.size(), 4u) << "a pair that stays is no new entry";
}

TEST_F(PhysicsTest, ALineCastSeesOnlyMaskedLayersPassesTriggersAndFollowsMovedTransforms) {
    constexpr int WallLayer = 8, ZoneLayer = 9;
    BoxCollider* wall = Box("Wall", {0, 0, 0}, {1, 4, 4}, false, WallLayer);
    BoxCollider* zone = Box("Zone", {-3, 0, 0}, {1, 4, 4}, true, ZoneLayer);
    Steps(1);
    const Vector3 from{-5, 0, 0}, to{5, 0, 0};
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Linecast(from, to, 1 << WallLayer, &hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(engine::Physics::Linecast(from, to, ~(1 << WallLayer) & ~(1 << ZoneLayer)));
    // Triggers are passed by default, hit when asked.
    ASSERT_TRUE(engine::Physics::Linecast(from, to, engine::Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider, wall);
    ASSERT_TRUE(
        engine::Physics::Linecast(from, to, engine::Physics::AllLayers, &hit, engine::TriggerRule::Collide));
    EXPECT_EQ(hit.collider, zone);
    // Moved by its transform, with no step since: the cast sees it where it is now.
    wall->GetSceneObject().GetTransform().SetPosition({0, 10, 0});
    EXPECT_FALSE(engine::Physics::Linecast(from, to, 1 << WallLayer));
    wall->GetSceneObject().GetTransform().SetPosition({0, 0, 0});
    wall->SetEnabled(false);
    EXPECT_FALSE(engine::Physics::Linecast(from, to, 1 << WallLayer));
}

TEST_F(PhysicsTest, BodiesFallMoveAndSwitchToKinematicAndBackKeepingTheirPose) {
    Rigidbody* body = Ball("Body", {0, 10, 0}, false, true);
    Steps(50);  // 1 s of gravity
    const float fallen = body->GetSceneObject().GetTransform().Position().y;
    EXPECT_NEAR(fallen, 10 - 0.5f * 9.81f, 0.3f);
    body->SetKinematic(true);
    Steps(25);
    EXPECT_FLOAT_EQ(body->GetSceneObject().GetTransform().Position().y, fallen);
    body->SetKinematic(false);
    body->SetUseGravity(false);
    body->SetVelocity({2, 0, 0});
    Steps(25);
    EXPECT_NEAR(body->GetSceneObject().GetTransform().Position().x, 1, 0.05f);
    EXPECT_NEAR(body->GetSceneObject().GetTransform().Position().y, fallen, 0.05f);
}

TEST_F(PhysicsTest, ABodyEndsWithItsObject) {
    Rigidbody* body = Ball("Body", {0, 0, 0}, false);
    Box("Floor", {0, -3, 0}, {10, 1, 10}, false);
    Steps(1);
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    EXPECT_EQ(world->BodyCount(), 2);
    SceneObject::Destroy(&body->GetSceneObject());
    Steps(2);
    EXPECT_EQ(world->BodyCount(), 1);
}

TEST_F(PhysicsTest, AnExplosionPushFallsOffToItsRadiusAndLiftsByTheUpwardsModifier) {
    struct Case {
        float distance, radius, upwards;
        Vector3 expected;  // the velocity it gives a body of mass 2
    };
    const std::vector<Case> cases = {
        {2.5f, 5, 0, {2.5f, 0, 0}},  // 10 x (1 - 2.5 / 5) / 2
        {6, 5, 0, {0, 0, 0}},        // beyond the radius
        {2.5f, 0, 0, {5, 0, 0}},     // no radius: no falloff
        {0, 5, 0, {0, 5, 0}},        // on the centre: straight up
    };
    for (const Case& c : cases) {
        Rigidbody* body = Ball("Bone", {c.distance, 0, 0}, false);
        body->SetMass(2);
        body->AddExplosionForce(10, {0, 0, 0}, c.radius, c.upwards, engine::ForceMode::Impulse);
        const Vector3 v = body->Velocity();
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.distance << " / " << c.radius;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << c.distance << " / " << c.radius;
        SceneObject::DestroyImmediate(&body->GetSceneObject());
    }
    Rigidbody* lifted = Ball("Lifted", {2.5f, 0, 0}, false);
    lifted->AddExplosionForce(10, {0, 0, 0}, 5, 1, engine::ForceMode::Impulse);
    EXPECT_GT(lifted->Velocity().y, 0);
    EXPECT_NEAR(lifted->Velocity().Magnitude(), 5, 1e-3f);
    Rigidbody* kinematic = Ball("Kinematic", {2.5f, 0, 0}, true);
    kinematic->AddExplosionForce(10, {0, 0, 0}, 5, 0, engine::ForceMode::Impulse);
    EXPECT_EQ(kinematic->Velocity(), Vector3{});
}

}  // namespace
