// The usual show/hide motion listed on a real window and driven by the UI manager: the slide in
// and out with the reset after the hide, and the fade with the pop.
#include <gtest/gtest.h>

#include "engine/ui/UIFactory.h"
#include "framework/ui/UITestFixture.h"
#include "game/GameFixture.h"
#include "game/app/curves/CurvesConfig.h"
#include "game/ui/animations/StandardMotion.h"

namespace {

// Both windows add nothing to UIWindow; the separate types let the manager resolve and show each
// one by its class.
class Sliding : public quillon::UIWindow {};
class Popping : public quillon::UIWindow {};

class EntityMotion : public uitest::UITest {
protected:
    void SetUp() override {
        // Kept in a field, so the loaded curves live at least as long as the fixture.
        curves = tarnwick::CurvesConfig::Load(game_test::ConfigDir() / "curves.json");
        auto config = std::make_shared<quillon::UIConfig>();
        config->UIEntities = {
            Entity(Template<Sliding>("Sliding",
                                     [](Sliding& w) {
                                         auto& rt = engine::RectTransform::Of(w.GetSceneObject());
                                         rt.Stretch();
                                         tarnwick::ui::ListSlide(w, rt,
                                                                 tarnwick::ui::UIAMoveOut::ScreenSide::Left);
                                     })),
            Entity(Template<Popping>("Popping", [](Popping& w) {
                // The fade works on the window's own canvas group and the pop on this child, so
                // alpha and scale are checked on different objects.
                engine::SceneObject* body =
                    engine::CreateUIObject("Body", &w.GetSceneObject(), {0, 0}, {400, 400});
                tarnwick::ui::ListFadeAndPop(w, *w.CG(), engine::RectTransform::Of(*body));
            }))};
        MakeManager(config);
        // Laid out before the tests read any size: the slide distance is the window's width, which
        // must be above 0.
        manager->MainCanvas()->Layout();
        sliding = manager->ResolveUIEntity<Sliding>();
        popping = manager->ResolveUIEntity<Popping>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers unchecked.
        ASSERT_NE(sliding, nullptr);
        ASSERT_NE(popping, nullptr);
    }
    template <typename F>
    void StepUntil(F condition) {
        // Gives up silently after 600 steps, so the checks that follow a call have to show that
        // the motion really ended.
        for (int i = 0; i < 600 && !condition(); ++i) Step();
    }

    std::shared_ptr<const tarnwick::CurvesConfig> curves;
    Sliding* sliding = nullptr;
    Popping* popping = nullptr;
};

TEST_F(EntityMotion, AListedSlideBringsTheWindowInFromItsSideAndTakesItOutAgain) {
    engine::RectTransform& rt = engine::RectTransform::Of(sliding->GetSceneObject());
    const float width = rt.Size().x;
    ASSERT_GT(width, 0);
    auto shown = Start(manager->ShowWindow<Sliding>());
    // Read before any Step: the show itself moves the window out by one whole width, so a window
    // 720 wide starts at about -720.
    EXPECT_NEAR(rt.OffsetMin().x, -width, 1);
    Step(9);
    // Strictly between both ends, by more than 1 unit each way, which leaves the shape of the
    // curve open.
    EXPECT_LT(rt.OffsetMin().x, -1);
    EXPECT_GT(rt.OffsetMin().x, -width + 1);
    StepUntil([&] { return shown->done; });
    EXPECT_NEAR(rt.OffsetMin().x, 0, 1e-3f);
    EXPECT_NEAR(rt.OffsetMax().x, 0, 1e-3f);

    auto hidden = Start(manager->HideWindow(sliding, true));
    Step(8);
    // On the way out the right edge is measured; below 0 it has left its place towards the left
    // side.
    EXPECT_LT(rt.OffsetMax().x, -1);
    StepUntil([&] { return hidden->done; });
    // Hidden: the reset puts it back in its place for the next show.
    EXPECT_FALSE(sliding->IsOpen.Value());
    EXPECT_NEAR(rt.OffsetMin().x, 0, 1e-3f);
}

TEST_F(EntityMotion, AListedFadeAndPopEndWholeAndVisible) {
    auto shown = Start(manager->ShowWindow<Popping>());
    // Alpha is 0 before the first Step, so the window does not flash up whole for a frame.
    EXPECT_FLOAT_EQ(popping->CG()->Alpha(), 0);
    Step(6);
    EXPECT_GT(popping->CG()->Alpha(), 0.2f);
    EXPECT_LT(popping->CG()->Alpha(), 0.9f);
    StepUntil([&] { return shown->done; });
    EXPECT_FLOAT_EQ(popping->CG()->Alpha(), 1);
    // Body is the child the template creates, the one whose scale the pop drives.
    engine::SceneObject* body = popping->GetSceneObject().Children().front().get();
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 1);
}

}  // namespace
