// The three full-screen window transitions played by a UI manager: cross-fade timelines (also at
// time scale 0 and with a duration of 0), the image whose empty centre closes, and the effect.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UITestFixture.h"
#include "game/GameFixture.h"
#include "game/app/curves/CurvesConfig.h"
#include "game/ui/transitions/UITCrossFade.h"
#include "game/ui/transitions/UITImageWithEmptyCenter.h"
#include "game/ui/transitions/UITTransitionEffect.h"

namespace {

using uitest::PanelP;
using uitest::PanelQ;
using uitest::WindowA;
using uitest::WindowB;

// One frame of 0.05 s, so 20 frames make a second. The tolerances below are sized by it: a fade
// over one second moves alpha by 0.05 per frame.
constexpr double kDt = 0.05;

class WindowTransitions : public uitest::UITest {
protected:
    // Window A with panel P is shown; B lists Q. The transitions wait under their keys.
    void Build(std::function<void(tarnwick::ui::UITCrossFade&)> crossFade,
               std::function<void(tarnwick::ui::UITImageWithEmptyCenter&)> image = nullptr,
               std::function<void(tarnwick::ui::UITTransitionEffect&)> effect = nullptr) {
        curves = tarnwick::CurvesConfig::Load(game_test::ConfigDir() / "curves.json");
        auto config = std::make_shared<quillon::UIConfig>();
        config->Transitions.Set("CrossFade", Template<tarnwick::ui::UITCrossFade>("CrossFade", crossFade));
        config->Transitions.Set("EmptyCenter",
                                Template<tarnwick::ui::UITImageWithEmptyCenter>(
                                    "EmptyCenter", [image](tarnwick::ui::UITImageWithEmptyCenter& t) {
                                        // The options are captured by value, so they are still
                                        // valid whenever the template is filled in. The image and
                                        // the cover are separate objects: one is scaled, the other
                                        // switched on and off.
                                        engine::SceneObject* img = engine::CreateUIObject(
                                            "Image", &t.GetSceneObject(), {0, 0}, {720, 1280});
                                        t._scaledRT = &engine::RectTransform::Of(*img);
                                        t._filledO = engine::CreateUIObject("Cover", &t.GetSceneObject());
                                        // A test may pass no callback; calling an empty
                                        // std::function would throw.
                                        if (image) image(t);
                                    }));
        config->Transitions.Set("Effect",
                                Template<tarnwick::ui::UITTransitionEffect>(
                                    "Effect", [effect](tarnwick::ui::UITTransitionEffect& t) {
                                        t._transitionEffect =
                                            t.GetSceneObject().AddComponent<tarnwick::ui::RadialWipeEffect>();
                                        if (effect) effect(t);
                                    }));
        config->UIEntities = {
            Entity(Template<WindowA>("A", [](WindowA& w) { w.SetAccompanyingPanels({typeid(PanelP)}); })),
            Entity(Template<WindowB>("B", [](WindowB& w) { w.SetAccompanyingPanels({typeid(PanelQ)}); })),
            Entity(Template<PanelP>("P")), Entity(Template<PanelQ>("Q"))};
        MakeManager(config);
        manager->MainCanvas()->Layout();
        a = manager->ResolveUIEntity<WindowA>();
        b = manager->ResolveUIEntity<WindowB>();
        p = manager->ResolveUIEntity<PanelP>();
        q = manager->ResolveUIEntity<PanelQ>();
        Start(manager->ShowWindow<WindowA>());
        Step(1, kDt);
        // A fatal failure here leaves only Build, not the test that called it.
        ASSERT_TRUE(a->CanvasOn());
        ASSERT_TRUE(p->CanvasOn());
    }
    float Alpha(quillon::UIEntity* e) const { return e->CG()->Alpha(); }
    template <typename F>
    void StepUntil(F condition, double dt = kDt, int limit = 2000) {
        // Stops without a failure once the limit is reached, so the tests check the outcome
        // afterwards. With kDt, a limit of 40 allows 2 seconds.
        for (int i = 0; i < limit && !condition(); ++i) Step(1, dt);
    }
    // Steps until `seconds` of unscaled time have passed since the switch began.
    void RunTo(double seconds) {
        while (engine::Time::UnscaledTime() - began < seconds - 1e-6) Step(1, kDt);
    }
    std::shared_ptr<uitest::Outcome> Switch(const std::string& key,
                                            quillon::UIManager::TaskFactory task = nullptr) {
        // Set just before the switch starts, as RunTo and the checks of the total time count from
        // here. They use unscaled time, so RunTo also gets on while the time scale is 0.
        began = engine::Time::UnscaledTime();
        return Start(manager->ShowWindowWithTransition<WindowB>(key, std::move(task)));
    }

    std::shared_ptr<const tarnwick::CurvesConfig> curves;
    WindowA* a = nullptr;
    WindowB* b = nullptr;
    PanelP* p = nullptr;
    PanelQ* q = nullptr;
    double began = 0;
};

TEST_F(WindowTransitions, CrossFadeWithItsDefaultsFadesBothSidesOverOneSecond) {
    Build(nullptr);
    auto outcome = Switch("CrossFade");
    // The next window opens at once (its task has nothing to wait for) and fades in.
    EXPECT_TRUE(b->CanvasOn());
    EXPECT_TRUE(q->CanvasOn());
    RunTo(0.5);
    // Halfway through one second both sides stand at 0.5, the old one falling and the new one
    // rising; 0.06 allows for one frame.
    EXPECT_NEAR(Alpha(a), 0.5f, 0.06f);
    EXPECT_NEAR(Alpha(p), 0.5f, 0.06f);
    EXPECT_NEAR(Alpha(b), 0.5f, 0.06f);
    EXPECT_NEAR(Alpha(q), 0.5f, 0.06f);
    EXPECT_TRUE(a->CanvasOn());
    StepUntil([&] { return outcome->done; });
    EXPECT_FALSE(a->CanvasOn());
    EXPECT_FALSE(p->CanvasOn());
    // The closing side is ready for its next show.
    EXPECT_FLOAT_EQ(Alpha(a), 1);
    EXPECT_FLOAT_EQ(Alpha(p), 1);
    EXPECT_FLOAT_EQ(Alpha(b), 1);
    EXPECT_FLOAT_EQ(Alpha(q), 1);
    EXPECT_NEAR(engine::Time::UnscaledTime() - began, 1.0, 0.11);
}

TEST_F(WindowTransitions, CrossFadeHalvesWaitForTheCallersTaskBeforeTheNextWindowOpens) {
    Build([](tarnwick::ui::UITCrossFade& t) {
        // The old side fades during the first half of the second and the new side during the
        // second half, so the two never overlap.
        t._closingWindowFadeEnd = 0.5f;
        t._openingWindowFadeStart = 0.5f;
    });
    bool loaded = false;
    auto outcome = Switch("CrossFade", [&loaded]() -> engine::Task<void> {
        auto ready = [&loaded] { return loaded; };
        // The condition and the awaiter are named locals, so they stay in the coroutine's frame
        // while it is suspended.
        engine::FrameAwaiter untilLoaded = engine::WaitUntil(ready);
        co_await untilLoaded;
    });
    RunTo(0.3);
    // 0.3 s into a fade of 0.5 s leaves 1 - 0.3 / 0.5 = 0.4. One frame is worth 0.1 here, hence
    // the wider tolerance.
    EXPECT_NEAR(Alpha(a), 0.4f, 0.11f);
    EXPECT_FALSE(b->CanvasOn());
    RunTo(0.6);
    // The old side faded out during the first half and is hidden; the new one waits for the task.
    EXPECT_FALSE(a->CanvasOn());
    EXPECT_FALSE(p->CanvasOn());
    EXPECT_FALSE(b->CanvasOn());
    RunTo(0.7);
    // The task ends on the next step, at about 0.75 s, and the opening half counts from there: at
    // 1.0 s alpha is 0.25 / 0.5 = 0.5, and the fade ends at about 1.25 s.
    loaded = true;
    Step(1, kDt);
    EXPECT_TRUE(b->CanvasOn());
    EXPECT_TRUE(q->CanvasOn());
    RunTo(1.0);
    EXPECT_NEAR(Alpha(b), 0.5f, 0.11f);
    StepUntil([&] { return outcome->done; });
    EXPECT_FLOAT_EQ(Alpha(b), 1);
    EXPECT_FLOAT_EQ(Alpha(a), 1);
    EXPECT_NEAR(engine::Time::UnscaledTime() - began, 1.25, 0.11);
}

TEST_F(WindowTransitions, CrossFadeStartingAtTheEndShowsTheNextSideWhole) {
    // A start at 1 leaves no time for the opening fade, so the next window appears only at the
    // end, with full alpha from its first frame.
    Build([](tarnwick::ui::UITCrossFade& t) { t._openingWindowFadeStart = 1; });
    auto outcome = Switch("CrossFade");
    RunTo(0.5);
    EXPECT_FALSE(b->CanvasOn());
    StepUntil([&] { return b->CanvasOn(); });
    EXPECT_FLOAT_EQ(Alpha(b), 1);
    EXPECT_FLOAT_EQ(Alpha(q), 1);
    StepUntil([&] { return outcome->done; });
    EXPECT_FALSE(a->CanvasOn());
}

// Time scale 0: a timed cross-fade stands still; one of duration 0 ends at once with whole values.
TEST_F(WindowTransitions, CrossFadeAtTimeScaleZero) {
    Build(nullptr);
    engine::Time::SetTimeScale(0);
    Step(1, kDt);  // a routine's first step counts the frame it starts in
    auto outcome = Switch("CrossFade");
    // Five unscaled seconds, five times the length of the fade, without any progress: the
    // cross-fade runs on scaled time.
    Step(100, kDt);
    EXPECT_FALSE(outcome->done);
    EXPECT_FLOAT_EQ(Alpha(a), 1);
    EXPECT_TRUE(a->CanvasOn());
    // The next side is already open but still fully transparent, waiting for time to move.
    EXPECT_FLOAT_EQ(Alpha(b), 0);
    engine::Time::SetTimeScale(1);
    StepUntil([&] { return outcome->done; }, kDt, 40);
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(a->CanvasOn());
    EXPECT_FLOAT_EQ(Alpha(b), 1);

    auto* fade = static_cast<tarnwick::ui::UITCrossFade*>(manager->FindTransition("CrossFade"));
    // Changed on the transition the manager already holds, so the same object is played again with
    // the new duration.
    fade->_duration = 0;
    engine::Time::SetTimeScale(0);
    Step(1, kDt);
    began = engine::Time::UnscaledTime();
    auto back = Start(manager->ShowWindowWithTransition<WindowA>("CrossFade"));
    // One frame is enough although scaled time stands still, since a fade of length 0 has nothing
    // to wait for.
    Step(1, kDt);
    EXPECT_TRUE(back->done);
    EXPECT_TRUE(a->CanvasOn());
    EXPECT_FALSE(b->CanvasOn());
    // The casts give the list one common type, which the loop needs to deduce it.
    for (quillon::UIEntity* e : {static_cast<quillon::UIEntity*>(a), static_cast<quillon::UIEntity*>(b),
                                 static_cast<quillon::UIEntity*>(p), static_cast<quillon::UIEntity*>(q)})
        EXPECT_FLOAT_EQ(Alpha(e), 1) << e->GetSceneObject().Name();
}

TEST_F(WindowTransitions, EmptyCenterClosesHoldsTheCoverAndOpensAgainOnScaledTime) {
    Build(nullptr, [](tarnwick::ui::UITImageWithEmptyCenter& t) {
        t._notFilledScale = 4;
        // The scale goes from 4 to 1 in 0.3 s, holds for 0.2 s and goes back. Halfway it is 2.5,
        // and one frame of 0.05 s moves it by 0.5, which the 0.55 below allows for.
        t._filledScale = 1;
        t._oneWayDuration = 0.3f;
        t._hiddenDuration = 0.2f;
    });
    auto* t = static_cast<tarnwick::ui::UITImageWithEmptyCenter*>(manager->FindTransition("EmptyCenter"));
    auto scale = [&] { return t->_scaledRT->GetTransform().LocalScale().x; };
    auto outcome = Switch("EmptyCenter");
    EXPECT_FALSE(t->_filledO->ActiveSelf());
    RunTo(0.15);
    EXPECT_NEAR(scale(), 2.5f, 0.55f);  // halfway, to within the frame the first step counts
    EXPECT_TRUE(a->CanvasOn());
    // 0.4 s lies inside the hold, which runs from about 0.3 to 0.5 s.
    RunTo(0.4);
    // Covered: the windows switched under the solid cover.
    EXPECT_TRUE(t->_filledO->ActiveSelf());
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(a->CanvasOn());
    EXPECT_TRUE(b->CanvasOn());
    engine::Time::SetTimeScale(0);
    // Two unscaled seconds pass, ten times the hold, and the cover stays: the hold counts scaled
    // time.
    Step(40, kDt);
    EXPECT_TRUE(t->_filledO->ActiveSelf());
    engine::Time::SetTimeScale(1);
    StepUntil([&] { return outcome->done; }, kDt, 40);
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(t->_filledO->ActiveSelf());
    // The image ends at its open scale, ready for the next switch.
    EXPECT_FLOAT_EQ(scale(), 4);
}

TEST_F(WindowTransitions, EffectCoversOnUnscaledTimeAndStaysCoveredWhileTimeStands) {
    Build(nullptr);
    auto* t = static_cast<tarnwick::ui::UITTransitionEffect*>(manager->FindTransition("Effect"));
    // Set before the switch, so the whole covering phase has to run on unscaled time.
    engine::Time::SetTimeScale(0);
    auto outcome = Switch("Effect");
    RunTo(0.15);
    EXPECT_NEAR(t->_transitionEffect->EffectFactor(), 0.5f, 0.2f);
    // Long after the cover has closed the windows have switched, but the switch is not done:
    // uncovering waits until scaled time moves again.
    RunTo(2.0);
    EXPECT_FLOAT_EQ(t->_transitionEffect->EffectFactor(), 1);
    EXPECT_TRUE(b->CanvasOn());
    EXPECT_FALSE(outcome->done);
    engine::Time::SetTimeScale(1);
    StepUntil([&] { return outcome->done; }, kDt, 40);
    EXPECT_TRUE(outcome->done);
    // Back at 0 the effect covers nothing, so the new window is left fully in view.
    EXPECT_FLOAT_EQ(t->_transitionEffect->EffectFactor(), 0);
}

}  // namespace
