// Level pieces: the distance to the player, pick-ups pulled on their arc and picked on touch
// (also mid-flight), the finish zone's single win and its fountains, and the round-end keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "game/app/curves/Curves.h"
#include "game/app/events/Events.h"
#include "game/app/pool/Pool.h"
#include "game/kit/KitFixture.h"
#include "game/kit/character/CharacterData.h"
#include "game/kit/level/ESDistanceToPlayer.h"
#include "game/kit/level/ESFinishZone.h"
#include "game/kit/level/ESPickUpItem.h"
#include "game/kit/level/STempRoundEnd.h"

namespace {

using tarnwick::CDistanceToPlayer;
using tarnwick::CPickUpItem;

// Fixture for the level pieces. It counts wins, losses and picks from the events, so tests check
// how often something happened as well as whether it did.
class LevelTest : public kit_test::KitTest {
protected:
    LevelTest() {
        AddSystem<tarnwick::ESDistanceToPlayer>();
        AddSystem<tarnwick::ESPickUpItem>();
        AddSystem<tarnwick::ESFinishZone>();
        AddSystem<tarnwick::ESLevelBehaviour>();
        AddSystem<tarnwick::STempRoundEnd>();
        subs.Add(tarnwick::Events::WinConditionReached().Subscribe([this] { ++wins; }));
        subs.Add(tarnwick::Events::LoseConditionReached().Subscribe([this] { ++losses; }));
    }
    // `solid`: a capsule a pick-up or a zone can touch.
    engine::SceneObject* Player(engine::Vector3 at, bool solid = true, bool trigger = false) {
        auto* o = engine::SceneObject::Create("Player");
        o->GetTransform().SetPosition(at);
        // A kinematic body stays where the test puts it, so the player moves only by SetPosition.
        o->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        if (solid) {
            auto* capsule = o->AddComponent<engine::CapsuleCollider>();
            capsule->SetCenter({0, 1, 0});
            capsule->SetTrigger(trigger);
        }
        o->AddComponent<tarnwick::CPlayer>();
        return o;
    }
    // A pooled item comes from the pool, already placed, and a plain one is built here and
    // activated by hand. In both cases PoolVariant and the subscription are set before the next
    // frame, so no touch can be missed.
    CPickUpItem* Item(engine::Vector3 at, bool pooled = false) {
        engine::SceneObject* o = nullptr;
        if (pooled) {
            o = &tarnwick::Pool::Spawn(itemTemplate, at, engine::Quaternion::Identity())->Owner();
        } else {
            o = BuildItem();
            o->GetTransform().SetPosition(at);
            o->SetActive(true);
        }
        auto* item = o->GetComponent<CPickUpItem>();
        item->PoolVariant = pooled;
        subs.Add(item->Picked.Subscribe([this] { ++picks; }));
        return item;
    }
    // Returns an inactive item: the pick-up and its distance component sit on one object, with a
    // trigger sphere for the touch. It is static because the item template calls it without a
    // fixture.
    static engine::SceneObject* BuildItem() {
        auto* o = engine::SceneObject::Create("Coin");
        o->SetActive(false);
        auto* zone = o->AddComponent<engine::SphereCollider>();
        zone->SetRadius(0.5f);
        zone->SetTrigger(true);
        o->AddComponent<CDistanceToPlayer>();
        o->AddComponent<CPickUpItem>();
        return o;
    }

    int wins = 0, losses = 0, picks = 0;
    // Declared after the counters and so destroyed before them, which ends the subscriptions while
    // the counters they raise still exist.
    engine::CompositeDisposable subs;
    tarnwick::ObjectTemplatePtr itemTemplate = std::make_shared<tarnwick::ObjectTemplate>(
        tarnwick::ObjectTemplate{"Coin", [] { return BuildItem(); }});
};

TEST_F(LevelTest, WithoutAPlayerEveryDistanceIsTheLargestFloatAndNothingFlies) {
    CPickUpItem* item = Item({1, 0, 0});
    auto* distance = item->GetSceneObject().GetComponent<CDistanceToPlayer>();
    Seconds(1);
    // The squared distance reads as the largest finite float, so no pull range can include it.
    EXPECT_EQ(distance->DistanceToPlayerSqr, 3.4028235e38f);
    EXPECT_EQ(item->GetSceneObject().GetTransform().Position(), (engine::Vector3{1, 0, 0}));
    // With one, straight above an item that ignores height reads 0.
    distance->IgnoreY = true;
    // The player is 7 units above the item with the same x and z, so only the ignored height
    // separates them. It has no collider, so nothing can be picked.
    Player({1, 7, 0}, false);
    Frames(1);
    EXPECT_EQ(distance->DistanceToPlayerSqr, 0);
}

TEST_F(LevelTest, AnItemInRangeFliesItsArcToAboveThePlayerAndStops) {
    engine::SceneObject* player = Player({2, 0, 0}, false);  // nothing to touch: the flight alone
    CPickUpItem* item = Item({0, 0, 0});
    engine::Transform& t = item->GetSceneObject().GetTransform();
    float highest = 0;
    // The height is sampled after each of 30 frames, because the top of the arc lies in mid-flight
    // and the end position would not show it.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        highest = std::max(highest, t.Position().y);
    }
    EXPECT_NEAR(highest, 2, 0.05f);  // end height 0 + 1, then 1 above it
    EXPECT_NEAR(t.Position().y, 1, 1e-4f);
    EXPECT_NEAR(t.Position().x, 2, 1e-3f);
    // Moving the player afterwards shows that a finished flight does not follow it.
    player->GetTransform().SetPosition({5, 0, 0});
    Frames(5);
    EXPECT_NEAR(t.Position().x, 2, 1e-3f) << "the flight is over";
    EXPECT_EQ(picks, 0) << "flying is no pick";
}

TEST_F(LevelTest, APullJustPastItsEndSitsAtTheEndHeightAndTheEasedPlace) {
    const engine::AnimationCurve* curve = tarnwick::Curves::SlowIn();
    ASSERT_NE(curve, nullptr);
    // A last frame can step past the end of the flight, so a time above 1 has to give a sensible
    // point.
    const float t = 1.02f;
    const engine::Vector3 p =
        tarnwick::ESPickUpItem::PullPoint({0, 0, 0}, 3, 2, {4, 9, -4}, t, curve->Evaluate(t));
    // The height comes from the end height of 2, not from the 9 in the target's position.
    EXPECT_FLOAT_EQ(p.y, 2);
    // The start is at zero, so the eased place is the target times e. The clamp keeps the item
    // from overshooting when the curve leaves 0 to 1.
    const float e = std::clamp(curve->Evaluate(t), 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(p.x, 4 * e);
    EXPECT_FLOAT_EQ(p.z, -4 * e);
}

TEST_F(LevelTest, ATouchPicksAnItemMidFlightAndAPooledOneNeverMovesAgain) {
    for (bool pooled : {false, true}) {
        picks = 0;
        engine::SceneObject* player = Player({2.5f, 0, 0});
        CPickUpItem* item = Item({0, 0, 0}, pooled);
        // The reference turns false once the coin is destroyed; the item pointer would dangle.
        engine::Ref<engine::SceneObject> coin = &item->GetSceneObject();
        int frames = 0;
        // Stops at the first pick and gives up after 30 frames, so a missing touch fails the
        // assertion below and does not hang.
        while (picks == 0 && frames < 30) {
            Frames(1);
            ++frames;
        }
        ASSERT_EQ(picks, 1) << pooled;
        EXPECT_LT(frames, 20) << "picked on the way, before the flight's end";
        // Two more frames let the destruction or the return to the pool take effect.
        Frames(2);
        if (!pooled) {
            EXPECT_FALSE(coin) << "destroyed";
        } else {
            ASSERT_TRUE(coin);
            EXPECT_FALSE(coin->ActiveSelf());
            const engine::Vector3 kept = coin->GetTransform().Position();
            Frames(20);
            EXPECT_EQ(coin->GetTransform().Position(), kept) << "a pooled item is no longer pulled";
        }
        // The next pass builds its own player, so this one has to go or two would be in the scene.
        engine::SceneObject::DestroyImmediate(player);
        Frames(1);
    }
}

class FinishZoneTest : public LevelTest {
protected:
    // Builds a zone that spans -1 to 1 in x and z and 0 to 2 in height, so a player at x = 8 is
    // clearly outside.
    tarnwick::CFinishZone* Zone() {
        auto* o = engine::SceneObject::Create("Finish");
        o->GetTransform().SetPosition({0, 1, 0});
        o->SetActive(false);
        o->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetTrigger(true);
        auto* zone = o->AddComponent<tarnwick::CFinishZone>();
        for (int i = 0; i < 2; ++i) {
            auto* fountainObject = engine::SceneObject::Create("Fountain");
            fountainObject->SetParent(o);
            auto* fountain = fountainObject->AddComponent<engine::ParticleSystem>();
            fountain->looping = true;
            fountain->rateOverTime = 50;
            // The particles live 3 s, longer than the fountains play, so some are still alive when
            // emission stops.
            fountain->startLifetimeMin = fountain->startLifetimeMax = 3;
            zone->MoneyFountainsPS.emplace_back(fountain);
        }
        o->SetActive(true);
        Frames(1);
        return zone;
    }
};

TEST_F(FinishZoneTest, ThePlayerWinsOnceTriggersAreIgnoredAndTheFountainsStopAfterTheirTime) {
    tarnwick::CFinishZone* zone = Zone();
    engine::ParticleSystem* fountain = zone->MoneyFountainsPS[0].Get();
    EXPECT_FALSE(fountain->IsPlaying());
    // It stands inside the zone from the start, so only its trigger collider can keep it from
    // winning.
    engine::SceneObject* ghost = Player({0, 0, 0}, true, true);  // a trigger, even with CPlayer
    Frames(3);
    EXPECT_EQ(wins, 0);
    engine::SceneObject::DestroyImmediate(ghost);
    // The real player starts outside and is then moved in, which gives a true entry.
    engine::SceneObject* player = Player({8, 0, 0});
    Frames(2);
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(fountain->IsPlaying());
    // Leaving and coming back makes a second entry, which must not count.
    player->GetTransform().SetPosition({8, 0, 0});
    Frames(2);
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(wins, 1) << "a zone reacts once";
    // Six frames since the entry, 0.12 s, plus 1.7 s make about 1.8 s. The next 0.3 s reach about
    // 2.1 s, so the stop has to fall between the two.
    Seconds(1.7);
    EXPECT_TRUE(fountain->IsPlaying()) << "1.8 s after the entry";
    Seconds(0.3);
    EXPECT_FALSE(fountain->IsPlaying());
    EXPECT_GT(fountain->ParticleCount(), 0) << "live particles finish";
}

TEST_F(LevelTest, SpaceWinsAndReturnLosesTheRound) {
    engine::Input::InjectKeyDown(engine::KeyCode::Space);
    Frames(1);
    // Space is released before Return is pressed, so the two keys are never down together.
    engine::Input::InjectKeyUp(engine::KeyCode::Space);
    Frames(1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    engine::Input::InjectKeyDown(engine::KeyCode::Return);
    // Return stays down for two frames and still counts as one loss, so the press matters and not
    // the holding.
    Frames(2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 1);
}

}  // namespace
