// The pool: reuse, the warm-up, the self-returning behaviours and the facade without a manager.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameFixture.h"
#include "game/app/managers/MPool.h"
#include "game/app/pool/Pool.h"
#include "game/world/utilities/DespawnInTime.h"
#include "game/world/utilities/PoolParticleReturner.h"

namespace {

using engine::LogCapture;
using engine::SceneObject;
using tarnwick::MPool;
using tarnwick::ObjectTemplate;
using tarnwick::ObjectTemplatePtr;
using tarnwick::Pool;

// Templates made here count how often their factory runs, which is how the tests tell a reused
// instance from a newly built one.
class PoolTest : public game_test::GameTest {
protected:
    ObjectTemplatePtr Template(const std::string& name, std::function<void(SceneObject&)> dress = nullptr) {
        // The name and dress are captured by value, so the template can outlive this call, but it
        // also captures the fixture and must not build anything after the fixture is gone.
        return std::make_shared<ObjectTemplate>(ObjectTemplate{name, [this, name, dress] {
                                                                   ++built[name];
                                                                   SceneObject* o = SceneObject::Create(name);
                                                                   if (dress) {
                                                                       // The object is switched off before dress adds
                                                                       // components, so that their fields are set before
                                                                       // they are enabled. It is returned inactive, and the
                                                                       // spawn has to activate it.
                                                                       o->SetActive(false);
                                                                       dress(*o);
                                                                   }
                                                                   return o;
                                                               }});
    }
    MPool* AddPool(std::vector<ObjectTemplatePtr> warmUp = {}) {
        auto* holder = SceneObject::Create("PoolHolder");
        auto* objectPool = holder->AddComponent<tarnwick::ObjectPool>();
        // The callback moves from warmUp, a parameter of AddPool, so it has to run before AddPool
        // returns and only once.
        AddManager<MPool>("MPool", [&](MPool& m) {
            m._mainPool = objectPool;
            m._fxsToPrePlay = std::move(warmUp);
        });
        // These frames give the manager time to initialize, warm up and register. If it fails the
        // result is null, which is why callers assert on it.
        Step(3);
        return Registered<MPool>();
    }
    std::map<std::string, int> built;
};

TEST_F(PoolTest, ADespawnedInstanceIsReusedAtItsNewPose) {
    MPool* pool = AddPool();
    ASSERT_NE(pool, nullptr);
    auto coin = Template("coin");
    engine::Transform* first = Pool::Spawn(coin, {1, 2, 3}, engine::Quaternion::Identity());
    ASSERT_NE(first, nullptr);
    SceneObject* instance = &first->Owner();
    EXPECT_TRUE(instance->ActiveSelf());
    Pool::Despawn(instance);
    EXPECT_FALSE(instance->ActiveSelf());
    // A free instance is parked under the object that holds the ObjectPool, not left where it was
    // spawned.
    EXPECT_EQ(instance->Parent(), &pool->MainPool()->GetSceneObject());
    EXPECT_EQ(instance->GetTransform().Position(), (engine::Vector3{1, 2, 3}));  // world pose kept

    auto* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    // With a parent the given position is local: the parent at x = 10 plus an offset of 1 puts the
    // instance at world x = 11.
    engine::Transform* again =
        Pool::Spawn(coin, &parent->GetTransform(), {1, 0, 0}, engine::Quaternion::Identity());
    EXPECT_EQ(&again->Owner(), instance);
    EXPECT_EQ(instance->Parent(), parent);
    EXPECT_EQ(instance->GetTransform().Position(), (engine::Vector3{11, 0, 0}));
    EXPECT_TRUE(instance->ActiveSelf());
    Pool::Spawn(coin);
    EXPECT_EQ(built["coin"], 2);  // the reused one was in use
}

// Duplicates in the list count: fx is listed twice, so two instances of it are built, and both
// have to be out at the same time before they are handed back.
TEST_F(PoolTest, WarmUpBuildsEachListedTemplateOnceOutOfSightAndReturnsThem) {
    auto fx = Template("fx");
    auto other = Template("other");
    MPool* pool = AddPool({fx, fx, other});
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(built["fx"], 2);
    EXPECT_EQ(built["other"], 1);
    EXPECT_EQ(pool->MainPool()->FreeCount(fx), 2);
    EXPECT_EQ(pool->MainPool()->FreeCount(other), 1);
    // Both spawns are served from the two free instances, so the build count stays at 2.
    Pool::Spawn(fx);
    Pool::Spawn(fx);
    EXPECT_EQ(built["fx"], 2);
}

TEST_F(PoolTest, WithoutItsPoolTheManagerGivesUpAndTheFacadeLogs) {
    LogCapture log;
    // The setup callback leaves _mainPool unset, which makes the initialization fail and keeps the
    // manager out of the container.
    AddManager<MPool>("MPool", [](MPool&) {});
    Step(3);
    EXPECT_EQ(Registered<MPool>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "<b>[MPool]:</b> MainPool is not stated"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "<b>[MPool]:</b> Initialization failed!"));
    EXPECT_EQ(Pool::Spawn(Template("coin")), nullptr);
    Pool::Despawn(SceneObject::Create("loose"));
    // One line comes from Spawn, which also returns null, and one from Despawn.
    EXPECT_EQ(log.Count("[Pool]: Action failed. MPool is not initialized."), 2);
}

TEST_F(PoolTest, DespawnInTimeRestartsItsFullTimeOnEveryEnable) {
    ASSERT_NE(AddPool(), nullptr);
    auto timed = Template(
        "timed", [](SceneObject& o) { o.AddComponent<tarnwick::DespawnInTime>()->_despawnTime = 1; });
    SceneObject* instance = &Pool::Spawn(timed)->Owner();
    Step(45);  // 0.75 s
    instance->SetActive(false);
    instance->SetActive(true);
    Step(45);  // 1.5 s since the spawn, 0.75 s since the enable
    EXPECT_TRUE(instance->ActiveSelf());
    // 45 + 20 frames are about 1.08 s since the enable, just past the despawn time of 1 s.
    Step(20);
    EXPECT_FALSE(instance->ActiveSelf());
    // Being inactive is not enough: the instance must also be back among the free ones.
    EXPECT_EQ(Registered<MPool>()->MainPool()->FreeCount(timed), 1);
}

TEST_F(PoolTest, AnEffectReturnsAfterItsDurationAndLongestLifetimeOrItsOwnTime) {
    ASSERT_NE(AddPool(), nullptr);
    struct Case {
        bool overrideTime;
        float returnTime;
        int framesAlive;  // at 60 frames a second
    };
    // Without the override the effect lives for its duration plus the longest lifetime, 1 + 0.5 =
    // 1.5 s or 90 frames. With it, 0.25 s is 15 frames, and a time of 0 is obeyed as an immediate
    // return, not read as unset.
    for (Case c : {Case{false, 0, 90}, {true, 0.25f, 15}, {true, 0, 0}}) {
        SCOPED_TRACE(c.returnTime);
        // The flag is part of the name because the first and last cases share a return time of 0.
        auto fx = Template("fx" + std::to_string(c.returnTime) + std::to_string(c.overrideTime),
                           [c](SceneObject& o) {
                               auto* ps = o.AddComponent<engine::ParticleSystem>();
                               ps->duration = 1;
                               ps->startLifetimeMin = 0.2f;
                               ps->startLifetimeMax = 0.5f;
                               auto* returner = o.AddComponent<tarnwick::PoolParticleReturner>();
                               returner->_overrideReturnTime = c.overrideTime;
                               returner->_returnTime = c.returnTime;
                           });
        SceneObject* instance = &Pool::Spawn(fx)->Owner();
        Step(1);  // the returner finds the pool on its first frame
        // Allows two frames either way: for 90 frames the effect must still be active after 1 + 87
        // = 88 and gone after 92. The case of 0 skips this part, since its step count would be
        // negative.
        if (c.framesAlive > 2) {
            Step(c.framesAlive - 3);
            EXPECT_TRUE(instance->ActiveSelf());
        }
        Step(4);
        EXPECT_FALSE(instance->ActiveSelf());
    }
}

}  // namespace
