// Headless combat scenes: shooters choosing, firing and killing; fans of bullets; switches,
// losses and silent intervals; bullets' hit rules and their single despawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/app/pool/Pool.h"
#include "game/kit/KitFixture.h"

namespace {

using kit_test::KitTest;
using tarnwick::CBullet;
using tarnwick::CHealth;
using tarnwick::CTargeting;
using tarnwick::ESTargeting;

class CombatTest : public KitTest {
protected:
    CombatTest() { AddCombatSystems(); }
};

TEST_F(CombatTest, AShooterKillsATargetInTheOpenAndNeverOneBehindAWall) {
    Shooter({0, 0, 0}, Preset(0.25f), 10, true);
    engine::SceneObject* open = Target("Open", {6, 0, 0}, 30);
    engine::SceneObject* hidden = Target("Hidden", {0, 0, -4}, 30);  // nearer, but walled off
    // The wall spans x from -2 to 2 at z = -2, across the line to the hidden target, while the
    // line to the open one along z = 0 stays free.
    Wall({0, 1, -2}, {4, 4, 0.5f});
    int deaths = 0;
    auto died = open->GetComponent<CHealth>()->Died.Subscribe([&deaths] { ++deaths; });
    Seconds(2);
    EXPECT_LE(Health(open), 0);
    EXPECT_GE(deaths, 1);
    EXPECT_EQ(Health(hidden), 30);
    died->Dispose();
}

TEST_F(CombatTest, AFanOfThreeFliesAtMinusTenZeroAndPlusTenDegreesHorizontally) {
    // The interval of 5 s leaves room for one fan in these three frames; 2 extra bullets make
    // three, 10 degrees apart. The shooter stands 2 above the target, so the line to it slopes and
    // the level directions checked below don't come by themselves.
    Shooter({0, 2, 0}, Preset(5, 2, 10), 10);  // from above the target
    Target("Low", {5, 0, 0}, 100, false);
    Frames(3);
    const std::vector<CBullet*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 3u);
    const float aimYaw = engine::Quaternion::LookRotation({1, 0, 0}).EulerAngles().y;
    std::vector<float> offsets;
    for (CBullet* b : bullets) {
        EXPECT_FLOAT_EQ(b->Direction.y, 0);
        EXPECT_NEAR(b->Direction.Magnitude(), 1, 1e-5f);
        float yaw = engine::Quaternion::LookRotation(b->Direction).EulerAngles().y - aimYaw;
        // The difference from the aim's 90 degrees lies between -90 and 270, so one above 180 is
        // brought back by 360; rounding removes float noise before the exact comparison.
        offsets.push_back(std::round(yaw > 180 ? yaw - 360 : yaw));
        EXPECT_NEAR(b->RB->Velocity().y, 0, 1e-4f) << "the body flies level too";
    }
    std::sort(offsets.begin(), offsets.end());
    EXPECT_EQ(offsets, (std::vector<float>{-10, 0, 10}));
    // Left-handed: a positive turn about +y swings +x towards -z.
    const auto directions = tarnwick::ESBulletShooter::ShotDirections({0, 0, 0}, {1, 0, 0}, 2, 10);
    // The first direction is the one at -10 degrees, about (0.985, 0, 0.174); the last, at +10,
    // has z = -0.174.
    EXPECT_GT(directions.front().z, 0);
    EXPECT_LT(directions.back().z, 0);
}

TEST_F(CombatTest, TheFirstShotWaitsItsDelayALossCancelsItAndADirectSwitchFiresAtOnce) {
    engine::SceneObject* shooter = Shooter({0, 0, 0}, Preset(0.1f, 0, 10, 10), 10, false, 1.0f);
    engine::SceneObject* near = Target("Near", {3, 0, 0}, 100, false);
    Seconds(0.5);
    near->GetTransform().SetPosition({30, 0, 0});  // lost before its first shot
    Seconds(0.1);
    near->GetTransform().SetPosition({3, 0, 0});
    Seconds(0.9);  // 1.5 s since the first sight, 0.9 s since it came back
    EXPECT_TRUE(Bullets().empty());
    Seconds(0.2);
    const std::size_t fired = Bullets().size();
    EXPECT_GE(fired, 1u);
    // The far target becomes the nearest the moment the near one goes: a switch, not a new sight.
    Target("Far", {6, 0, 0}, 100, false);
    Seconds(0.2);
    // Far is already in range at 6, so the target changes without a gap; a restart of the 1 s
    // delay would leave no new bullet within the two frames that follow.
    near->GetTransform().SetPosition({30, 0, 0});
    const std::size_t before = Bullets().size();
    Frames(2);
    EXPECT_EQ(shooter->GetComponent<CTargeting>()->CurrentTarget.Value()->GetSceneObject().Name(), "Far");
    EXPECT_GT(Bullets().size(), before);
}

TEST_F(CombatTest, AFireIntervalOfZeroOrLessFiresOncePerAcquisition) {
    for (float interval : {0.0f, -1.0f}) {
        engine::SceneObject* shooter = Shooter({0, 0, 0}, Preset(interval, 0, 10, 10), 10);
        engine::SceneObject* target = Target("Target", {3, 0, 0}, 100, false);
        Seconds(1);
        EXPECT_EQ(Bullets().size(), 1u) << interval;
        // 30 is outside the range of 10. Coming back counts as a new acquisition and so brings
        // exactly one more bullet.
        target->GetTransform().SetPosition({30, 0, 0});
        Seconds(0.2);
        target->GetTransform().SetPosition({3, 0, 0});
        Seconds(1);
        EXPECT_EQ(Bullets().size(), 2u) << interval;
        // Clears the pass: a shooter, target or bullet left over would change the bullet count of
        // the next interval.
        engine::SceneObject::DestroyImmediate(shooter);
        engine::SceneObject::DestroyImmediate(target);
        for (CBullet* b : Bullets()) engine::SceneObject::DestroyImmediate(&b->GetSceneObject());
        Frames(1);
    }
}

TEST_F(CombatTest, TheMuzzleEffectFollowsTheSpawnPointUntilItsObjectGoesInactive) {
    engine::SceneObject* shooter = Shooter({0, 0, 0}, Preset(5), 10);
    auto* muzzlePoint = engine::SceneObject::Create("Muzzle point");
    muzzlePoint->SetParent(shooter);
    muzzlePoint->GetTransform().SetLocalPosition({0, 1, 0.5f});
    auto* gun = shooter->GetComponent<tarnwick::CBulletShooter>();
    gun->BulletSpawnPointT = muzzlePoint;
    auto built = std::make_shared<kit_test::Built>();
    gun->MuzzleFxPrefab = Effect("Flash", built);
    Target("Target", {0, 0, 5}, 100, false);
    Frames(3);
    ASSERT_EQ(built->count, 1);
    // The effect is looked for among the scene's roots: it isn't a child of the shooter, so it
    // doesn't inherit the shooter's movement and has to be moved along with the spawn point.
    engine::SceneObject* flash = nullptr;
    for (const auto& root : shooter->GetScene()->Roots())
        if (root->Name() == "Flash") flash = root.get();
    ASSERT_NE(flash, nullptr);
    shooter->GetTransform().SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_EQ(flash->GetTransform().Position(), (engine::Vector3{3, 1, 0.5f}));
    flash->SetActive(false);
    Frames(1);
    shooter->GetTransform().SetPosition({-3, 0, 0});
    Frames(1);
    EXPECT_EQ(flash->GetTransform().Position(), (engine::Vector3{3, 1, 0.5f})) << "no longer followed";
}

// The choice itself: range edge, ties, own entity, groups.
TEST_F(CombatTest, TheTargetingTableTakesTheNearestSuitableAndTheEarlierOnATie) {
    // Self is a target of the searched group at distance 0, so it would win wherever it is listed
    // if a component's own entity weren't left out.
    engine::SceneObject* self = Target("Self", {0, 0, 0}, 100, false);
    auto* targeting = self->AddComponent<CTargeting>();
    targeting->TargetGroupsIndexes = {1};
    targeting->ShootingRange = 5;
    auto* edge = Target("Edge", {5, 0, 0}, 100, false)->GetComponent<tarnwick::CShootingTarget>();
    auto* beyond = Target("Beyond", {5.01f, 0, 0}, 100, false)->GetComponent<tarnwick::CShootingTarget>();
    auto* tieA = Target("TieA", {0, 0, 3}, 100, false)->GetComponent<tarnwick::CShootingTarget>();
    auto* tieB = Target("TieB", {0, 0, -3}, 100, false)->GetComponent<tarnwick::CShootingTarget>();
    auto* otherGroup = Target("Other", {1, 0, 0}, 100, false, 2)->GetComponent<tarnwick::CShootingTarget>();
    auto* own = self->GetComponent<tarnwick::CShootingTarget>();
    quillon::Entity* entity = targeting->GetEntity();
    using List = std::vector<tarnwick::CShootingTarget*>;
    EXPECT_EQ(ESTargeting::Choose(*targeting, entity, {0, 0, 0}, List{own, beyond, edge}), edge);
    EXPECT_EQ(ESTargeting::Choose(*targeting, entity, {0, 0, 0}, List{beyond}), nullptr);
    // Both ties are 3 away and beat Edge at 5. Swapping them in the next list swaps the winner, so
    // the list order alone decides between them.
    EXPECT_EQ(ESTargeting::Choose(*targeting, entity, {0, 0, 0}, List{edge, tieB, tieA}), tieB);
    EXPECT_EQ(ESTargeting::Choose(*targeting, entity, {0, 0, 0}, List{edge, tieA, tieB}), tieA);
    EXPECT_EQ(ESTargeting::Choose(*targeting, entity, {0, 0, 0}, List{otherGroup, own}), nullptr);
    targeting->CheckWalls = true;
    targeting->WallsMask = kit_test::WallMask;
    // The wall stands at z = 1.5, between the origin and TieA. TieA is listed first and would win
    // the tie, so the answer TieB comes from the wall check.
    Wall({0, 1, 1.5f}, {2, 4, 0.2f});
    EXPECT_EQ(ESTargeting::Choose(*targeting, entity, {0, 0, 0}, List{tieA, tieB}), tieB);
}

TEST_F(CombatTest, ATargetingComponentStartsWithGroupZero) {
    auto* o = engine::SceneObject::Create("Plain");
    EXPECT_EQ(o->AddComponent<CTargeting>()->TargetGroupsIndexes, (std::vector<std::int32_t>{0}));
}

// A bullet fired along +x into one obstacle at x = 2.
class BulletHitTest : public CombatTest {
protected:
    // Takes a bullet from the pool, which may hand out one that has flown before, so the flight
    // settings are written again for each shot. It flies at height 1 with speed 10 and reaches x =
    // 2 after about 0.2 s.
    CBullet* Fire(bool shootThrough = false, float despawn = 5) {
        engine::Transform* t =
            tarnwick::Pool::Spawn(bulletTemplate, {0, 1, 0}, engine::Quaternion::Identity());
        CBullet* bullet = t->Owner().GetComponent<CBullet>();
        bullet->Direction = {1, 0, 0};
        bullet->Velocity = 10;
        bullet->Damage = 10;
        bullet->DespawnTime = despawn;
        bullet->ShootThrough = shootThrough;
        bullet->TargetGroupsIndexes = {1};
        return bullet;
    }
    // A stopped bullet has its view part hidden while its object stays active until the later
    // despawn, so ActiveSelf on the bullet's own object answers a different question.
    static bool Stopped(CBullet* b) { return !b->ViewPart->ActiveSelf(); }
    int ShotsOn(engine::SceneObject* o) {
        auto* h = o->GetComponent<tarnwick::CBulletHittable>();
        return h ? shots[h] : 0;
    }
    void Count(engine::SceneObject* o) {
        if (auto* h = o->GetComponent<tarnwick::CBulletHittable>())
            subs.Add(h->Shot.Subscribe([this, h](const tarnwick::DirectionalHitData&) { ++shots[h]; }));
    }
    // Declared before subs and therefore destroyed after it, since the handlers held there write
    // to this map.
    std::map<tarnwick::CBulletHittable*, int> shots;
    engine::CompositeDisposable subs;
};

TEST_F(BulletHitTest, TheHitRulesDecideWhatIsShotAndWhatStopsTheBullet) {
    enum class Obstacle { Wall, Plain, DisabledHittable, OtherGroup, DisabledTarget, HittableOnly };
    struct Case {
        Obstacle obstacle;
        int shots;
        bool stopped;
        int targetFx, hitFx;
    };
    // The effect depends on the object hit: one with a CShootingTarget, even a disabled one, gives
    // the target effect, and a wall or a bare hittable gives the plain one. A disabled target also
    // no longer has its group checked, which is why the group 2 object is shot in that row but
    // passed through in the OtherGroup row.
    const std::vector<Case> cases = {
        {Obstacle::Wall, 0, true, 0, 1},
        {Obstacle::Plain, 0, false, 0, 0},
        {Obstacle::DisabledHittable, 0, false, 0, 0},
        {Obstacle::OtherGroup, 0, false, 0, 0},
        {Obstacle::DisabledTarget, 1, true, 1, 0},
        {Obstacle::HittableOnly, 1, true, 0, 1},
    };
    for (const Case& c : cases) {
        hitTargetFx->count = hitFx->count = 0;
        // A destroyed hittable's address can be used again by a later one, so old counts under
        // that key have to go.
        shots.clear();
        engine::SceneObject* o = nullptr;
        switch (c.obstacle) {
            case Obstacle::Wall:
                o = Wall({2, 1, 0}, {0.5f, 4, 4});
                break;
            case Obstacle::Plain: {
                o = engine::SceneObject::Create("Plain");
                o->GetTransform().SetPosition({2, 1, 0});
                o->AddComponent<engine::BoxCollider>();
                break;
            }
            case Obstacle::DisabledHittable:
                o = Target("Off", {2, 0, 0});
                o->GetComponent<tarnwick::CBulletHittable>()->Disable();
                break;
            case Obstacle::OtherGroup:
                o = Target("Other", {2, 0, 0}, 100, true, 2);
                break;
            case Obstacle::DisabledTarget:
                o = Target("Untargeted", {2, 0, 0}, 100, true, 2);
                o->GetComponent<tarnwick::CShootingTarget>()->Disable();
                break;
            case Obstacle::HittableOnly:
                o = engine::SceneObject::Create("Crate");
                o->GetTransform().SetPosition({2, 0, 0});
                o->AddComponent<engine::CapsuleCollider>()->SetCenter({0, 1, 0});
                o->AddComponent<tarnwick::CBulletHittable>();
                break;
        }
        Count(o);
        Frames(1);
        CBullet* bullet = Fire();
        // The obstacle is reached after about 0.2 s; a bullet that passes it is near x = 5 when
        // the wait ends, long before its 5 s expiry.
        Seconds(0.5);
        const int line = static_cast<int>(c.obstacle);
        EXPECT_EQ(ShotsOn(o), c.shots) << line;
        EXPECT_EQ(Stopped(bullet), c.stopped) << line;
        EXPECT_EQ(hitTargetFx->count, c.targetFx) << line;
        EXPECT_EQ(hitFx->count, c.hitFx) << line;
        engine::SceneObject::DestroyImmediate(o);
        engine::SceneObject::DestroyImmediate(&bullet->GetSceneObject());
        Frames(1);
    }
}

TEST_F(BulletHitTest, AShootThroughBulletShotsEveryHittableAndStopsOnlyAtAWall) {
    engine::SceneObject* first = Target("First", {2, 0, 0});
    engine::SceneObject* second = Target("Second", {4, 0, 0});
    Wall({6, 1, 0}, {0.5f, 4, 4});
    Count(first);
    Count(second);
    Frames(1);
    CBullet* bullet = Fire(true);
    // At 0.45 s the bullet is at about x = 4.5, past both targets and short of the wall's face at
    // 5.75. Another 0.2 s would take it to 6.5, so by then the wall must have stopped it.
    Seconds(0.45);
    EXPECT_EQ(ShotsOn(first), 1);
    EXPECT_EQ(ShotsOn(second), 1);
    EXPECT_FALSE(Stopped(bullet));
    Seconds(0.2);
    EXPECT_TRUE(Stopped(bullet));
    EXPECT_EQ(disappearFx->count, 0);
}

TEST_F(BulletHitTest, AHitBeforeTheDespawnTimeDespawnsTheBulletOnce) {
    engine::SceneObject* target = Target("Target", {2, 0, 0});
    Count(target);
    Frames(1);
    CBullet* bullet = Fire(false, 0.5f);
    // The hit comes at about 0.2 s, so the bullet is already stopped when its own expiry at 0.5 s
    // falls due in the next wait.
    Seconds(0.3);
    ASSERT_TRUE(Stopped(bullet));
    Seconds(0.4);  // past the despawn time
    EXPECT_EQ(disappearFx->count, 0) << "the expiry of a stopped bullet is cancelled";
    Seconds(0.5);  // 1 s after the hit
    EXPECT_FALSE(bullet->GetSceneObject().ActiveSelf());
    // Fired again at once, it flies its whole new flight: no timer of the old one returns it.
    engine::SceneObject::DestroyImmediate(target);
    CBullet* again = Fire(false, 3);
    EXPECT_EQ(again, bullet);
    // 1.5 s is less than the new despawn time of 3 s and the path is clear, so a bullet gone by
    // now would have been returned by a timer of its first flight.
    Seconds(1.5);
    EXPECT_TRUE(again->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Stopped(again));
}

}  // namespace
