// The four hand widgets on a stepped clock: the figure eight's start and centre, the drag's
// sweep over a 600-wide bar, the hold's press cycle and the swipe's direction cycle, which time
// base each follows, a restart after disabling, and the set-ups they refuse to run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/ui/MotionFixture.h"
#include "game/ui/gestures/UIElementTutor8.h"
#include "game/ui/gestures/UIElementTutorDragTo.h"
#include "game/ui/gestures/UIElementTutorHoldTo.h"
#include "game/ui/gestures/UIElementTutorSwipeTo.h"

namespace {

using namespace tarnwick::ui;

class GestureWidgets : public motion_test::MotionTest {
protected:
    GestureWidgets() { canvas = Canvas(); }

    // A finger with two images under `parent`, anchored at the parent's left middle.
    engine::SceneObject* Finger(engine::SceneObject* parent) {
        // Each call points image1 and image2 at the new finger's images, so they belong to the
        // finger made last.
        engine::SceneObject* finger = engine::CreateUIObject("Finger", parent, {0, 0}, {80, 80});
        // With the anchor on the left edge, the anchored x is the distance from that edge: on a
        // bar 600 wide it runs from 0 to 600, with 300 in the middle.
        engine::RectTransform::Of(*finger).SetAnchors({0, 0.5f}, {0, 0.5f});
        image1 = finger->AddComponent<engine::Image>();
        engine::SceneObject* second = engine::CreateUIObject("Shadow", finger, {0, 0}, {80, 80});
        image2 = second->AddComponent<engine::Image>();
        return finger;
    }
    // Adds T to an inactive holder so `setUp` runs before the widget wakes, then enables it.
    template <typename T>
    T* Widget(std::function<void(T&)> setUp) {
        // The holder is separate from the finger, and the widget reaches the finger only through
        // the pointers given in setUp. Disabling the holder therefore stops the widget but leaves
        // the finger active and readable.
        engine::SceneObject* holder = engine::CreateUIObject("Widget", canvas);
        holder->SetActive(false);
        T* widget = holder->AddComponent<T>();
        setUp(*widget);
        holder->SetActive(true);
        return widget;
    }
    engine::Vector2 Pos(engine::SceneObject* finger) const {
        return engine::RectTransform::Of(*finger).AnchoredPosition();
    }

    engine::SceneObject* canvas = nullptr;
    engine::Image* image1 = nullptr;
    engine::Image* image2 = nullptr;
};

TEST_F(GestureWidgets, FigureEightStartsAtItsRightTipAndPassesTheCentreOnGameTime) {
    engine::SceneObject* finger = Finger(canvas);
    Widget<UIElementTutor8>([&](UIElementTutor8& w) { w._fingerRT = &engine::RectTransform::Of(*finger); });
    // No step has run yet, so the widget must place the finger as it wakes, not on its first
    // update.
    EXPECT_NEAR(Pos(finger).x, 282.84f, 0.01f);
    EXPECT_NEAR(Pos(finger).y, 0, 0.01f);
    // theta = pi/2 at T = pi/4 s.
    Step(47, M_PI / 4 / 47);
    // Theta grows by 2 radians per second, about 0.033 in one of these frames. The tolerance of 10
    // units leaves room for the finger being slightly off the exact crossing.
    EXPECT_NEAR(Pos(finger).x, 0, 10);
    EXPECT_NEAR(Pos(finger).y, 0, 10);
    // Time scale 0: it stands.
    engine::Time::SetTimeScale(0);
    // Noted after the time scale is set, so the exact comparison below covers nothing but frames
    // at scale 0.
    const engine::Vector2 still = Pos(finger);
    Step(30);
    EXPECT_EQ(Pos(finger), still);
}

TEST_F(GestureWidgets, DragSweepsTheWholeBarToTheEndBackAndToTheMiddle) {
    engine::SceneObject* bar = engine::CreateUIObject("Bar", canvas, {0, 0}, {600, 100});
    engine::SceneObject* finger = Finger(bar);
    Widget<UIElementTutorDragTo>(
        [&](UIElementTutorDragTo& w) { w._fingerRT = &engine::RectTransform::Of(*finger); });
    const double frame = 1.0 / 60;
    // StepUntil returns the seconds it took, and the sums below turn them into times since the
    // widget woke. The margin of 1e-3 absorbs rounding at the end of the bar.
    const double atEnd = StepUntil([&] { return Pos(finger).x >= 600 - 1e-3f; });
    EXPECT_NEAR(atEnd, 0.375, 2 * frame);
    const double backAtStart = atEnd + StepUntil([&] { return Pos(finger).x <= 1e-3f; });
    // Half the bar takes 0.375 s and the whole bar 0.75 s, so the finger is back at the start at
    // 0.375 + 0.75 = 1.125 s and in the middle at 1.5 s. The tolerance widens from check to check
    // because each wait can end up to a frame late and the waits are added up.
    EXPECT_NEAR(backAtStart, 1.125, 3 * frame);
    const double inMiddle = backAtStart + StepUntil([&] { return Pos(finger).x >= 300 - 1e-3f; });
    EXPECT_NEAR(inMiddle, 1.5, 4 * frame);
    EXPECT_NEAR(Pos(finger).x, 300, 1e-3f);
    // It repeats, and stands while the time scale is 0.
    const double againAtEnd = inMiddle + StepUntil([&] { return Pos(finger).x >= 600 - 1e-3f; });
    EXPECT_NEAR(againAtEnd, 1.875, 6 * frame);
    engine::Time::SetTimeScale(0);
    Step(5);
    // Five frames pass before the position is noted, so the check is about standing still from
    // then on and not about the very frame in which the scale changes.
    const engine::Vector2 still = Pos(finger);
    Step(60);
    EXPECT_EQ(Pos(finger), still);
}

TEST_F(GestureWidgets, HoldPressesAndReleasesOnRealTimeWhileTheGameStands) {
    // Set before the widget wakes, so the whole press cycle has to run without any game time.
    engine::Time::SetTimeScale(0);
    engine::SceneObject* finger = Finger(canvas);
    // The three channels differ from each other and from white, so a fade that overwrote the
    // colour instead of the alpha would show in the red check below.
    image1->SetColor(engine::Color(1, 0.5f, 0.2f, 1));
    Widget<UIElementTutorHoldTo>([&](UIElementTutorHoldTo& w) {
        w._fingerRT = &engine::RectTransform::Of(*finger);
        w._fingerImage1 = image1;
        w._fingerImage2 = image2;
    });
    auto alpha = [&] { return image1->GetColor().a; };
    auto scale = [&] { return finger->GetTransform().LocalScale().x; };
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FLOAT_EQ(image1->GetColor().r, 1);  // colours stay
    Step(15);                                  // 0.25 s: fading in
    // Half visible after 15 frames; the tolerance of 0.06 is a little under two frames of a fade
    // that takes 0.5 s.
    EXPECT_NEAR(alpha(), 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(image2->GetColor().a, alpha());
    Step(45);  // 1.0 s: pressed
    EXPECT_NEAR(scale(), 0.7f, 0.03f);
    // The press scales z along with x, so the finger shrinks evenly.
    EXPECT_EQ(finger->GetTransform().LocalScale().z, scale());
    Step(60);  // 2.0 s: released, fading out
    EXPECT_NEAR(scale(), 1, 0.06f);
    // Both bounds are needed: together they show the fade-out under way, neither still to begin
    // nor already over.
    EXPECT_LT(alpha(), 0.95f);
    EXPECT_GT(alpha(), 0.3f);
    Step(30);  // 2.5 s: resting, transparent
    EXPECT_FLOAT_EQ(alpha(), 0);
    Step(30);  // 3.0 s: the next cycle fades in
    EXPECT_GT(alpha(), 0.1f);
}

TEST_F(GestureWidgets, SwipeTakesTheDirectionsInTurnAndRestartsFromTheFirstAfterADisable) {
    engine::SceneObject* finger = Finger(canvas);
    // Away from the origin, so that a swipe which moved to its offset instead of adding the offset
    // to the start would be caught.
    engine::RectTransform::Of(*finger).SetAnchoredPosition({50, 20});
    auto* swipe = Widget<UIElementTutorSwipeTo>([&](UIElementTutorSwipeTo& w) {
        w._fingerRT = &engine::RectTransform::Of(*finger);
        w._fingerImage1 = image1;
        w._fingerImage2 = image2;
        w._swipeDistance = 100;
        w._swipeDuration = 0.3f;
        w._disappearDelay = 0.2f;
        w._disappearDuration = 0.1f;
        // Directions are normalised before the distance is applied: {0, 2} moves 100 units, not
        // 200. {0, 0} has no length to divide by and must yield a cycle that stays in place.
        w._swipeDirections = {{1, 0}, {0, 2}, {0, 0}};
    });
    const engine::Vector2 start{50, 20};
    // Each cycle ends transparent where its swipe took the finger; the next begins by fading in.
    std::vector<engine::Vector2> offsets;
    float lastAlpha = image1->GetColor().a;
    engine::Vector2 lastPos = Pos(finger);
    bool seenVisible = false;
    engine::Time::SetTimeScale(0);  // unscaled and real time only
    // Ends after four cycles or after 480 frames, so a widget that never fades leads to the
    // assertion below and not to an endless loop.
    for (int frame = 0; frame < 60 * 8 && offsets.size() < 4; ++frame) {
        Step();
        const float a = image1->GetColor().a;
        // A cycle begins on the frame where alpha leaves 0, and lastPos still holds the place
        // where the cycle before it ended. After the first swipe that is {150, 20}, which gives
        // {100, 0}. The very first fade-in has no cycle before it, and seenVisible keeps it out.
        if (a > 0 && lastAlpha == 0 && seenVisible) offsets.push_back(lastPos - start);
        if (a > 0) seenVisible = true;
        // Updated only after the comparison above, which needs the values of the previous frame.
        lastAlpha = a;
        lastPos = Pos(finger);
    }
    ASSERT_EQ(offsets.size(), 4u);
    // Four cycles over three directions, so the last entry shows the list wrapping round to its
    // first direction.
    const engine::Vector2 expected[] = {{100, 0}, {0, 100}, {0, 0}, {100, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(offsets[i].x, expected[i].x, 1e-3f) << "cycle " << i;
        EXPECT_NEAR(offsets[i].y, expected[i].y, 1e-3f) << "cycle " << i;
    }

    // Mid-swipe of the second direction: disable, enable, and it starts over.
    StepUntil([&] { return Pos(finger).y > start.y + 10; });
    // The fourth cycle was recorded as the fifth began, and the fifth takes the second direction,
    // upwards; this is why the wait before it looks at y.
    swipe->GetSceneObject().SetActive(false);
    swipe->GetSceneObject().SetActive(true);
    EXPECT_LT(image1->GetColor().a, 0.01f);  // transparent, the fade-in just begun
    EXPECT_EQ(Pos(finger), start);
    // {100, 0} is the first direction again. Had the widget kept its place in the list, a later
    // direction would come next.
    EXPECT_EQ(swipe->GetNextMovementOffset(), engine::Vector2(100, 0));
}

TEST_F(GestureWidgets, SetUpsThatWouldDivideByNothingOrReadNothingAreRefused) {
    struct Case {
        const char* name;
        std::function<void(engine::SceneObject* finger)> make;
    };
    engine::SceneObject* finger = nullptr;
    const Case cases[] = {
        {"swipe without directions",
         [&](engine::SceneObject* f) {
             Widget<UIElementTutorSwipeTo>([&](UIElementTutorSwipeTo& w) {
                 // The direction list is left as the widget has it, while the distance is set, so
                 // the missing directions are the reason for the refusal.
                 w._fingerRT = &engine::RectTransform::Of(*f);
                 w._swipeDistance = 100;
             });
         }},
        {"drag on a bar of width 0",
         [&](engine::SceneObject* f) {
             // Narrows the finger's own parent, which the loop below makes afresh for each case,
             // so the other cases keep their width of 600.
             engine::RectTransform::Of(*f->Parent()).SetSizeDelta({0, 100});
             Widget<UIElementTutorDragTo>(
                 [&](UIElementTutorDragTo& w) { w._fingerRT = &engine::RectTransform::Of(*f); });
         }},
        {"drag of duration 0",
         [&](engine::SceneObject* f) {
             Widget<UIElementTutorDragTo>([&](UIElementTutorDragTo& w) {
                 w._fingerRT = &engine::RectTransform::Of(*f);
                 w._fingerHalfCycleTime = 0;
             });
         }},
        {"hold with a press of 0 s",
         [&](engine::SceneObject* f) {
             Widget<UIElementTutorHoldTo>([&](UIElementTutorHoldTo& w) {
                 w._fingerRT = &engine::RectTransform::Of(*f);
                 w._fingerScaleDownDuration = 0;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* bar = engine::CreateUIObject("Bar", canvas, {0, 0}, {600, 100});
        finger = Finger(bar);
        // An offset from the anchor, so a widget that put the finger at a start position before
        // refusing would be noticed.
        engine::RectTransform::Of(*finger).SetAnchoredPosition({10, 0});
        // Capturing must begin before the widget is made, because it may log its refusal while it
        // wakes.
        engine::LogCapture log;
        c.make(finger);
        // Lets 120 frames go by, to show that a refused widget does not begin moving later either.
        Step(120);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not start"));
        EXPECT_EQ(Pos(finger), engine::Vector2(10, 0));
        EXPECT_EQ(finger->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    }
}

}  // namespace
