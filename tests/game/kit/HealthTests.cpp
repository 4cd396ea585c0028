// Health: the invulnerability window (from the start of the run), death again at or below zero,
// the heal cap, shots as damage and the bar hidden at full and at zero.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/kit/KitFixture.h"

namespace {

using tarnwick::CHealth;

// Each test gets a world where the combat systems already run, since they are added in the
// constructor before a body exists. Make builds the body and hooks `deaths` to its Died event; the
// test then sends commands and reads the health value back.
class HealthTest : public kit_test::KitTest {
protected:
    HealthTest() { AddCombatSystems(); }
    // The object stays inactive until its fields are set, so activation meets the final maximum
    // and window. One frame passes before the counter is reset and subscribed, so only deaths
    // caused by the test's own commands are counted.
    CHealth* Make(float max, float invulnerability = 0) {
        auto* o = engine::SceneObject::Create("Body");
        o->SetActive(false);
        auto* h = o->AddComponent<CHealth>();
        h->MaxHealth = max;
        h->InvulnerabilityAfterDamageTaken = invulnerability;
        o->AddComponent<tarnwick::CBulletHittable>();
        o->SetActive(true);
        Frames(1);
        deaths = 0;
        subs.Add(h->Died.Subscribe([this] { ++deaths; }));
        return h;
    }
    int deaths = 0;
    engine::CompositeDisposable subs;
};

TEST_F(HealthTest, DamageIsIgnoredForTheInvulnerabilityFromTheStartAndAfterEachAcceptedHit) {
    // The fixture's boot already ran a little scaled time; the window counts from 0.
    const double start = engine::Time::TimeSinceStart();
    ASSERT_LT(start, 1.0);
    CHealth* h = Make(100, 1);
    h->TakeDamage.Execute(10);
    EXPECT_EQ(h->CurrentHealthAmount.Value(), 100) << "the first second of the run";
    // Boot used up `start` seconds of the run, so waiting for the remainder puts the clock just
    // past 1 s, where the initial window ends.
    Seconds(1.05 - start);
    h->TakeDamage.Execute(10);
    EXPECT_EQ(h->CurrentHealthAmount.Value(), 90);
    Seconds(0.5);
    h->TakeDamage.Execute(10);
    EXPECT_EQ(h->CurrentHealthAmount.Value(), 90);
    // 0.5 + 0.6 = 1.1 s after the accepted hit. The hit refused at 0.5 s must not restart the
    // window, or this one would come only 0.6 s into it and be ignored too.
    Seconds(0.6);
    h->TakeDamage.Execute(10);
    EXPECT_EQ(h->CurrentHealthAmount.Value(), 80);
}

TEST_F(HealthTest, DeathIsRaisedAgainByEveryHitAtOrBelowZeroAndHealingStopsAtTheMaximum) {
    CHealth* h = Make(20);
    h->TakeDamage.Execute(20);
    EXPECT_EQ(deaths, 1);
    h->TakeDamage.Execute(5);
    EXPECT_EQ(deaths, 2);
    // Health is not clamped at zero, which is why the heal of 10 below ends at 5 and not at 10.
    EXPECT_EQ(h->CurrentHealthAmount.Value(), -5);
    h->Heal.Execute(10);
    EXPECT_EQ(h->CurrentHealthAmount.Value(), 5);
    h->Heal.Execute(100);
    EXPECT_EQ(h->CurrentHealthAmount.Value(), 20);
    // A shot is damage of its amount.
    h->GetSceneObject().GetComponent<tarnwick::CBulletHittable>()->Shot.Execute({{1, 0, 0}, 7, 0.1f});
    EXPECT_EQ(h->CurrentHealthAmount.Value(), 13);
}

TEST_F(HealthTest, TheBarIsHiddenAtFullAndAtZeroAndFilledInBetween) {
    auto* o = engine::SceneObject::Create("Body");
    o->SetActive(false);
    auto* h = o->AddComponent<CHealth>();
    auto* bar = engine::CreateUIObject("Bar", nullptr);
    auto* fill = engine::CreateUIObject("Fill", bar)->AddComponent<engine::Image>();
    h->ProgressBarObject = bar;
    h->ProgressBarImage = fill;
    o->SetActive(true);
    Frames(1);
    EXPECT_FALSE(bar->ActiveSelf());
    h->TakeDamage.Execute(25);
    EXPECT_TRUE(bar->ActiveSelf());
    // 100 - 25 leaves 75 of 100, the default maximum this body keeps.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
    h->TakeDamage.Execute(75);
    EXPECT_FALSE(bar->ActiveSelf());
    // At zero health the fill reads 1, not 0; the bar is hidden at that moment.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
}

}  // namespace
