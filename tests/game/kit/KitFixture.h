/*
 * Boots a game world for each test and gives it a clock of fixed 0.02 s frames, the kit's systems
 * and builders for the objects they act on. A test adds its systems first, then builds objects,
 * steps frames and reads the components. Shooter, Target and the bullet template are tied together
 * by shared values: group 1 marks what shooters look for, and the wall layer and its mask say what
 * stops bullets and sight. Bullets report their effects through counters that the fixture also
 * holds, so a test can read them after the bullets are gone.
 */
#pragma once
// The game's managers (configuration, save data, pool, world) with the kit's systems, and small
// builders of kit scenes: shooters, targets, walls and bullets. One physics step per frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/kit/physics/Collider.h"
#include "engine/kit/physics/Rigidbody.h"
#include "game/app/configs/FeedbackConfigs.h"
#include "game/app/pool/ObjectTemplate.h"
#include "game/kit/combat/CBullet.h"
#include "game/kit/combat/CBulletHittable.h"
#include "game/kit/combat/CBulletShooter.h"
#include "game/kit/combat/CHealth.h"
#include "game/kit/combat/CShootingTarget.h"
#include "game/kit/combat/CTargeting.h"
#include "game/kit/combat/ESBullet.h"
#include "game/kit/combat/ESBulletShooter.h"
#include "game/kit/combat/ESHealth.h"
#include "game/kit/combat/ESHealthBar.h"
#include "game/kit/combat/ESShotDamage.h"
#include "game/kit/combat/ESTargeting.h"
#include "game/world/WorldFixture.h"

namespace kit_test {

// The layer's index, as SetLayer takes it. Filters need the mask below: 1 << 8 = 256.
constexpr int WallLayer = 8;
constexpr int WallMask = 1 << WallLayer;

// Counts what a template built; each build is a new object, as effects are never returned here.
struct Built {
    // The fixture and the effect templates share this object, so it adds up over all bullets of a
    // test.
    int count = 0;
};

class KitTest : public world_test::WorldTest {
protected:
    // The world is booted in the base constructor, so derived fixtures can add systems in theirs.
    KitTest() { Boot(MakeContinent({1})); }

    // Frames of 0.02 s: one physics step each.
    void Frames(int n) { Step(n, 0.02); }
    // Adding 0.5 rounds to the nearest frame before the cast cuts the fraction off. 0.3 s becomes
    // 15.5 and then 15, even if the division falls a hair short of 15.
    void Seconds(double s) { Frames(static_cast<int>(s / 0.02 + 0.5)); }

    // Puts the system on an object of its own, named after its type, and runs two frames so that
    // it has started before a test builds its scene. The clock moves with each call:
    // AddCombatSystems takes 12 frames.
    template <typename S>
    S* AddSystem() {
        auto* system = engine::SceneObject::Create(typeid(S).name())->AddComponent<S>();
        Frames(2);
        return system;
    }
    void AddCombatSystems() {
        AddSystem<tarnwick::ESTargeting>();
        AddSystem<tarnwick::ESBulletShooter>();
        AddSystem<tarnwick::ESBullet>();
        AddSystem<tarnwick::ESShotDamage>();
        AddSystem<tarnwick::ESHealth>();
        AddSystem<tarnwick::ESHealthBar>();
    }

    // The builder keeps the counter alive by its shared pointer and raises it once per object
    // built.
    static tarnwick::ObjectTemplatePtr Effect(const std::string& name, std::shared_ptr<Built> built) {
        return std::make_shared<tarnwick::ObjectTemplate>(
            tarnwick::ObjectTemplate{name, [name, built]() -> engine::SceneObject* {
                                         ++built->count;
                                         return engine::SceneObject::Create(name);
                                     }});
    }
    // A small trigger sphere on a body without gravity, stopped by walls.
    tarnwick::ObjectTemplatePtr BulletTemplate() {
        // Copies of the shared pointers go into the builder in place of this, so a template can
        // still build after the fixture is gone.
        auto fx = hitTargetFx, hit = hitFx, gone = disappearFx;
        auto built = std::make_shared<tarnwick::ObjectTemplate>();
        built->Name = "Bullet";
        built->Build = [fx, hit, gone]() -> engine::SceneObject* {
            auto* o = engine::SceneObject::Create("Bullet");
            o->AddComponent<engine::Rigidbody>();
            o->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
            auto* view = engine::SceneObject::Create("View");
            view->SetParent(o);
            auto* bullet = o->AddComponent<tarnwick::CBullet>();
            // Comes after the body and the sphere are added. The builder itself sets neither
            // gravity nor trigger and leaves both to this call.
            bullet->SetUpOwnBody();
            bullet->ViewPart = view;
            bullet->WallsLM = WallMask;
            bullet->HitTargetFxPrefab = Effect("TargetFx", fx);
            bullet->HitFxPrefab = Effect("HitFx", hit);
            bullet->DisappearFxPrefab = Effect("GoneFx", gone);
            return o;
        };
        return built;
    }
    // With these values a bullet can travel 20 * 2 = 40 units before it despawns, well past the
    // default range of 10, and a default target with 100 health takes ten hits.
    static std::shared_ptr<tarnwick::WeaponPreset> Preset(float interval, int extra = 0, float between = 10,
                                                          float despawn = 2) {
        auto p = std::make_shared<tarnwick::WeaponPreset>();
        p->FireInterval = interval;
        p->BulletsVelocity = 20;
        p->BulletDamage = 10;
        p->ImpactDuration = 0.1f;
        p->BulletDespawnTime = despawn;
        p->AdditionalBulletsCount = extra;
        p->BetweenBulletsAngle = between;
        return p;
    }

    engine::SceneObject* Shooter(engine::Vector3 at, std::shared_ptr<const tarnwick::WeaponPreset> preset,
                                 float range = 10, bool checkWalls = false, float firstShotDelay = 0) {
        auto* o = engine::SceneObject::Create("Shooter");
        o->GetTransform().SetPosition(at);
        // The shooter stays inactive until its preset, spawn point and bullet are set, so it
        // cannot fire half wired.
        o->SetActive(false);
        auto* targeting = o->AddComponent<tarnwick::CTargeting>();
        targeting->TargetGroupsIndexes = {1};
        targeting->ShootingRange = range;
        targeting->CheckWalls = checkWalls;
        // The mask is set in any case; checkWalls alone decides whether walls block the aim.
        targeting->WallsMask = WallMask;
        auto* shooter = o->AddComponent<tarnwick::CBulletShooter>();
        shooter->FirePreset = std::move(preset);
        shooter->FirstShotDelay = firstShotDelay;
        // Bullets start at the shooter's own position, so distances in a test count from `at`.
        shooter->BulletSpawnPointT = o;
        shooter->BulletPrefab = bulletTemplate;
        o->SetActive(true);
        return o;
    }
    // A target of group 1 with health; `solid` gives it a collider bullets can hit.
    engine::SceneObject* Target(const std::string& name, engine::Vector3 at, float health = 100,
                                bool solid = true, int group = 1) {
        auto* o = engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->SetActive(false);
        // Without a collider the target can still be aimed at, but no bullet can touch it.
        if (solid) {
            auto* capsule = o->AddComponent<engine::CapsuleCollider>();
            capsule->SetCenter({0, 1, 0});
        }
        o->AddComponent<tarnwick::CShootingTarget>()->GroupIndex = group;
        o->AddComponent<tarnwick::CBulletHittable>();
        o->AddComponent<tarnwick::CHealth>()->MaxHealth = health;
        o->SetActive(true);
        return o;
    }
    engine::SceneObject* Wall(engine::Vector3 at, engine::Vector3 size) {
        auto* o = engine::SceneObject::Create("Wall");
        // The layer is what makes this box a wall to bullets and targeting; the collider alone
        // would not match WallMask.
        o->SetLayer(WallLayer);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        return o;
    }
    static float Health(engine::SceneObject* o) {
        return o->GetComponent<tarnwick::CHealth>()->CurrentHealthAmount.Value();
    }
    // The bullets in flight or fading, in the ECS list's order.
    static std::vector<tarnwick::CBullet*> Bullets() {
        // A copy of the list, so a caller can step frames without walking the live one. The
        // pointers hold only as long as their bullets.
        std::vector<tarnwick::CBullet*> out;
        for (tarnwick::CBullet* b : tarnwick::CBullet::GetAllComponents()) out.push_back(b);
        return out;
    }

    std::shared_ptr<Built> hitTargetFx = std::make_shared<Built>();
    std::shared_ptr<Built> hitFx = std::make_shared<Built>();
    std::shared_ptr<Built> disappearFx = std::make_shared<Built>();
    // Must stay below the three counters: members are initialized in order of declaration, and
    // BulletTemplate() copies those pointers.
    tarnwick::ObjectTemplatePtr bulletTemplate = BulletTemplate();
};

}  // namespace kit_test
