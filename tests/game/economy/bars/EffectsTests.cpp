// The money layer's small effects: the reward coin burst, the banners, the self-removing effect
// and the heart that plays on while the game is paused.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/bars/CoinEffect.h"
#include "game/economy/bars/FxDestroy.h"
#include "game/economy/bars/ShowHeart.h"
#include "game/economy/bars/ShowTips.h"

namespace {

using tarnwick::CoinEffect;

// Notes where its coin was when it went away.
class Arrival : public engine::Behaviour {
public:
    // Not owned. The list belongs to the test and has to outlive the coins that write to it; with
    // no list set, nothing is noted.
    std::vector<engine::Vector3>* arrivals = nullptr;

protected:
    // The position is read here because this is the last moment the coin still has one.
    void OnDestroy() override {
        if (arrivals) arrivals->push_back(GetSceneObject().GetTransform().Position());
    }
};

using EffectsTest = economy_test::EconomyTest;

// Six coins per burst, with the second burst started while the first is still under way. The two
// must add up to 12 waiting coins, and a burst that reset the other would leave fewer arrivals.
TEST_F(EffectsTest, TwoBurstsAFifthOfASecondApartBringEveryCoinToTheTarget) {
    std::vector<engine::Vector3> arrivals;
    auto* target = engine::SceneObject::Create("Counter");
    target->GetTransform().SetPosition({300, 600, 0});
    auto* effect = engine::SceneObject::Create("Burst")->AddComponent<CoinEffect>();
    effect->num = 6;
    effect->targetPos = target;
    // The template's function runs once per coin and gives each one an Arrival that reports to the
    // same list.
    effect->Coin = std::make_shared<tarnwick::ObjectTemplate>(
        tarnwick::ObjectTemplate{"Coin", [&arrivals] {
                                     auto* coin = engine::SceneObject::Create("Coin");
                                     coin->AddComponent<engine::Image>();
                                     coin->AddComponent<Arrival>()->arrivals = &arrivals;
                                     return coin;
                                 }});
    effect->CoinEffectShow();
    Run(0.2);
    effect->CoinEffectShow();
    EXPECT_EQ(effect->WaitingCoins(), 12u);
    Run(4);
    EXPECT_EQ(effect->WaitingCoins(), 0u);
    ASSERT_EQ(arrivals.size(), 12u);
    for (const engine::Vector3& p : arrivals) {
        EXPECT_NEAR(p.x, 300, 0.5);
        EXPECT_NEAR(p.y, 600, 0.5);
    }
}

TEST_F(EffectsTest, ANewBannerTextReplacesTheOneShowingAndTheBannerFadesAway) {
    auto* object = engine::SceneObject::Create("Tips");
    // The object stays inactive until its references are set, so nothing that runs on activation
    // finds them missing.
    object->SetActive(false);
    auto* tips = object->AddComponent<tarnwick::ShowTips>();
    tips->TextTipsAnimator = object->AddComponent<engine::CanvasGroup>();
    tips->ShowText = engine::SceneObject::Create("Text")->AddComponent<engine::Label>();
    object->SetActive(true);
    EXPECT_EQ(tarnwick::ShowTips::Instance(), tips);
    tips->ShowCarTips();
    EXPECT_EQ(tips->ShowText->Text(), "车辆增加");
    // Counted from the first banner, the text is replaced at 1 s, still fully visible at 2 s and
    // gone at 3 s. A banner is gone 2 s after it was shown, so a fade left over from the first
    // would already show at 2 s.
    Run(1);
    tips->ShowTextTips("地图扩建成功");
    EXPECT_EQ(tips->ShowText->Text(), "地图扩建成功");
    Run(1);
    EXPECT_FLOAT_EQ(tips->TextTipsAnimator->Alpha(), 1);  // the replaced banner's fade was dropped
    Run(1);
    EXPECT_FLOAT_EQ(tips->TextTipsAnimator->Alpha(), 0);
}

TEST_F(EffectsTest, AnEffectRemovesItselfWhenItsTimeRunsOut) {
    auto* object = engine::SceneObject::Create("Fx");
    object->AddComponent<tarnwick::FxDestroy>()->DestroyTime = 0.5f;
    // The reference turns false once the object is destroyed, so the test can ask without touching
    // the raw pointer again.
    engine::Ref<engine::SceneObject> fx(object);
    Run(0.4);
    EXPECT_TRUE(fx);
    Run(0.2);
    EXPECT_FALSE(fx);
}

TEST_F(EffectsTest, TheHeartFadesGrowsAndRisesWhileTheGameIsPaused) {
    // The time scale is shared, static state. It is set to 0 before the heart starts and put back
    // to 1 at the end, so that it does not carry over into later tests.
    engine::Time::SetTimeScale(0);
    auto* object = engine::SceneObject::Create("Heart");
    object->SetActive(false);
    auto* heart = object->AddComponent<tarnwick::ShowHeart>();
    heart->image = object->AddComponent<engine::Image>();
    // These are the end values checked below: the scale grows to 2 and the local height to 80 by
    // the time the alpha is 0.
    heart->s_nums = 2;
    heart->y_dis = 80;
    object->SetActive(true);
    Run(1.2);
    EXPECT_FLOAT_EQ(heart->image->GetColor().a, 0);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2, 1e-4);
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 80, 1e-3);
    engine::Time::SetTimeScale(1);
}

}  // namespace
