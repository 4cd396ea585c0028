// Gestures from scripted pointer streams on a scripted clock and screen: taps, holds, swipe runs,
// both joysticks, the movement value and the raw events, and what a disable stops.
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/input/MInputGestures.h"

using engine::Vector2;
using quillon::MInputGestures;
using quillon::MInputPointerData;

namespace {

struct ScriptedEnvironment : quillon::MInputEnvironment {
    double unscaled = 10;
    double scaled = 10;
    int width = 1080;
    int height = 1920;
    double UnscaledTime() const override { return unscaled; }
    double ScaledTime() const override { return scaled; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
};

class GesturesTest : public ::testing::Test {
protected:
    void Bind() { input.Bind(lifetime); }
    // What disabling the manager does: its lifetime is cleared, then the press watchers stop.
    void Disable() {
        lifetime.Clear();
        input.StopPressWatchers();
    }
    void Down(Vector2 p) {
        last = p;
        input.PointerDown({p, {}});
    }
    void DragTo(Vector2 p) {
        input.Drag({p, p - last});
        last = p;
    }
    void Up() { input.PointerUp({last, {}}); }
    // Advances both clocks, then the frame tick.
    void Frame(double dt = 1.0 / 60.0, double timeScale = 1) {
        env.unscaled += dt;
        env.scaled += dt * timeScale;
        input.Frame();
    }
    // One drag step per frame.
    void DragFrames(Vector2 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            DragTo(last + step);
            Frame();
        }
    }
    int Count(engine::ReactiveCommand<>& command) {
        auto n = std::make_shared<int>(0);
        counters.Add(command.Subscribe([n](engine::Unit) { ++*n; }));
        counts.push_back(n);
        return static_cast<int>(counts.size()) - 1;
    }
    int N(int counter) const { return *counts[static_cast<std::size_t>(counter)]; }

    ScriptedEnvironment env;
    MInputGestures input{env};
    engine::CompositeDisposable lifetime;
    engine::CompositeDisposable counters;
    std::vector<std::shared_ptr<int>> counts;
    Vector2 last{};
};

}  // namespace

TEST_F(GesturesTest, TapNeedsAShortEnoughUnscaledPressAndSplitsTheScreenAtHalfTheWidth) {
    struct Case {
        double held;
        float x;
        int taps, left, right;
    };
    const Case cases[] = {
        {1.0, 540.0f, 1, 1, 0}, {1.0001, 540.0f, 0, 0, 0}, {0.2, 540.5f, 1, 0, 1}, {0.0, 0.0f, 1, 1, 0}};
    for (const Case& c : cases) {
        ScriptedEnvironment e;
        MInputGestures gestures(e);
        engine::CompositeDisposable life;
        gestures.Bind(life);
        int taps = 0, left = 0, right = 0;
        Vector2 where{-1, -1};
        life.Add(gestures.OnTap.Subscribe([&](engine::Unit) { ++taps; }));
        life.Add(gestures.OnLeftTap.Subscribe([&](engine::Unit) { ++left; }));
        life.Add(gestures.OnRightTap.Subscribe([&](engine::Unit) { ++right; }));
        life.Add(gestures.OnTapWithPosition.Subscribe([&](Vector2 p) { where = p; }));
        gestures.PointerDown({{100, 100}, {}});
        e.unscaled += c.held;
        gestures.PointerUp({{c.x, 300}, {}});
        SCOPED_TRACE(testing::Message() << "held " << c.held << " at x " << c.x);
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        if (c.taps) {
            EXPECT_EQ(where, Vector2(c.x, 300));
        }
    }
}

TEST_F(GesturesTest, HoldReportsScaledSecondsSoAPausedPressReportsZeroAndStillTaps) {
    Bind();
    std::vector<float> released;
    std::vector<bool> pressed;
    lifetime.Add(input.OnHoldReleased.Subscribe([&](float s) { released.push_back(s); }));
    lifetime.Add(input.IsPressed.Subscribe([&](bool p) { pressed.push_back(p); }));
    const int taps = Count(input.OnTap);
    const int started = Count(input.OnHoldStarted);

    Down({10, 10});
    for (int i = 0; i < 30; ++i) Frame(1.0 / 60.0, 1);
    Up();
    Down({10, 10});
    for (int i = 0; i < 30; ++i) Frame(1.0 / 60.0, 0);  // game clock paused
    Up();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_NEAR(released[0], 0.5f, 1e-5f);
    EXPECT_EQ(released[1], 0.0f);
    EXPECT_EQ(N(taps), 2);
    EXPECT_EQ(N(started), 2);
    EXPECT_EQ(pressed, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(GesturesTest, HorizontalSwipesFireAtTheirShareOfTheWidthAndTurningBackStartsANewRun) {
    Bind();
    const int right = Count(input.OnSwipeRight);
    const int left = Count(input.OnSwipeLeft);
    Down({100, 500});
    Frame();
    DragFrames({110, 0}, 2);  // 220 px: below 0.3 of 1080
    EXPECT_EQ(N(right), 0);
    DragFrames({110, 0}, 1);  // 330 px
    EXPECT_EQ(N(right), 1);
    // Later swipes of the run need 0.45 of the width, 486 px (485.99998 in single precision).
    DragFrames({6, 0}, 80);  // x = 910: 480 px from x = 430
    EXPECT_EQ(N(right), 1);
    DragFrames({6, 0}, 1);
    EXPECT_EQ(N(right), 2);
    // Turning back restarts the run at the pointer; heading back towards the position of half a
    // second ago restarts it once more, and then the first threshold holds again.
    DragFrames({-200, 0}, 2);
    EXPECT_EQ(N(left), 0);
    DragFrames({-200, 0}, 1);
    EXPECT_EQ(N(left), 1);
    EXPECT_EQ(N(right), 2);
}

TEST_F(GesturesTest, VerticalSwipesAreMeasuredAgainstTheWidthAndASecondSensitivityOfZeroMeansTheHeight) {
    input.Settings()._secondVerticalSwipeSensitivity = 0;
    Bind();
    const int up = Count(input.OnSwipeUp);
    Down({500, 100});
    Frame();
    DragFrames({0, 110}, 3);  // 330 px up: 0.3 of the width, well below 0.3 of the height
    EXPECT_EQ(N(up), 1);
    DragFrames({0, 120}, 15);  // 1800 px more
    EXPECT_EQ(N(up), 1);
    DragFrames({0, 120}, 1);  // 1920 px: the full height
    EXPECT_EQ(N(up), 2);
}

TEST_F(GesturesTest, ARunStaysAliveOnlyWhileThePointerKeepsMoving) {
    Bind();
    const int right = Count(input.OnSwipeRight);
    Down({0, 500});
    Frame();
    DragFrames({2, 0}, 400);  // 800 px, but never 100 px within half a second
    EXPECT_EQ(N(right), 0);
}

TEST_F(GesturesTest, FreeDirectionSwipesWeighHorizontalMovementLessWhenKeepingTheirRun) {
    Bind();
    std::vector<Vector2> swipes;
    lifetime.Add(input.OnSwipe.Subscribe([&](Vector2 d) { swipes.push_back(d); }));
    Down({500, 100});
    Frame();
    DragFrames({0, 120}, 3);  // 360 px: below 0.4 of the width
    EXPECT_TRUE(swipes.empty());
    DragFrames({0, 120}, 1);  // 480 px
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0], Vector2(0, 1));
    Up();
    // 110 px a frame sideways weighs 66 px, below the reset distance: the run restarts every frame.
    Down({0, 500});
    Frame();
    DragFrames({110, 0}, 9);
    EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(GesturesTest, DistancesScaleByScreenAreaFromTheConfiguredValuesOnEveryBind) {
    env.width = 2160;
    env.height = 3840;  // four times the reference area: reset distance 400
    Bind();
    Disable();
    Bind();
    const int right = Count(input.OnSwipeRight);
    Down({0, 500});
    Frame();
    DragFrames({450, 0}, 2);  // alive at 450 px a frame only if the reset distance is 400
    EXPECT_EQ(N(right), 1);
    EXPECT_EQ(input.Settings()._swipeResetDistance, 100);
}

TEST_F(GesturesTest, StaticJoystickOutputsDirectionTimesStrengthAndKeepsItAfterRelease) {
    Bind();
    Down({500, 500});
    input.DragBegin({last, {}});
    EXPECT_TRUE(input.StaticJoystickInputActive.Value());
    EXPECT_EQ(input.StaticJoystickInputStartPoint.Value(), Vector2(500, 500));
    DragTo({500, 505});  // inside the dead zone
    EXPECT_EQ(input.CurrentStaticJoystickInput.Value(), Vector2());
    DragTo({580, 500});  // 80 px with 10 and 150: half strength
    EXPECT_FLOAT_EQ(input.CurrentStaticJoystickInput.Value().x, 0.5f);
    DragTo({500, 1000});
    EXPECT_EQ(input.CurrentStaticJoystickInput.Value(), Vector2(0, 1));
    input.DragEnd({last, {}});
    Up();
    EXPECT_FALSE(input.StaticJoystickInputActive.Value());
    EXPECT_EQ(input.CurrentStaticJoystickInput.Value(), Vector2(0, 1));
    EXPECT_EQ(input.CurrentDynamicJoystickInput.Value(), Vector2());
}

TEST_F(GesturesTest, StaticJoystickWithAPresetCentreAndAZeroMaximum) {
    input.Settings()._usePresetAnchorPosition = true;
    input.Settings()._sJoystickMinInputDistanceFromAnchor = 0;
    input.Settings()._sJoystickMaxInputDistanceFromAnchor = 0;  // used as 1
    input.Bind(lifetime, Vector2{200, 200});
    EXPECT_EQ(input.StaticJoystickInputStartPoint.Value(), Vector2(200, 200));
    Down({200.5f, 200});  // output and active at once on the press
    EXPECT_TRUE(input.StaticJoystickInputActive.Value());
    EXPECT_FLOAT_EQ(input.CurrentStaticJoystickInput.Value().x, 0.5f);
    Up();
    EXPECT_FALSE(input.StaticJoystickInputActive.Value());
}

TEST_F(GesturesTest, DynamicJoystickCentreJumpsToHalfTheMaximumWithoutSmoothMovement) {
    input.Settings()._useSmoothAnchorMovement = false;
    Bind();
    Down({500, 500});
    input.DragBegin({last, {}});
    EXPECT_TRUE(input.DynamicJoystickInputActive.Value());
    DragTo({900, 500});  // 400 px with a maximum of 180: the centre comes to 90 px from the pointer
    EXPECT_EQ(input.DynamicJoystickInputStartPoint.Value(), Vector2(810, 500));
    EXPECT_FLOAT_EQ(input.CurrentDynamicJoystickInput.Value().x, 80.0f / 140.0f);
    input.DragEnd({last, {}});
    EXPECT_EQ(input.CurrentDynamicJoystickInput.Value(), Vector2());
    EXPECT_FALSE(input.DynamicJoystickInputActive.Value());
}

TEST_F(GesturesTest, DynamicJoystickCentreGlidesEveryFrameWhileFarInSmoothMode) {
    Bind();
    Down({500, 500});
    input.DragBegin({last, {}});
    DragTo({700, 500});  // 200 px: beyond 180
    EXPECT_EQ(input.DynamicJoystickInputStartPoint.Value(), Vector2(500, 500));
    EXPECT_EQ(input.CurrentDynamicJoystickInput.Value(), Vector2(1, 0));
    Frame();
    EXPECT_EQ(input.DynamicJoystickInputStartPoint.Value(), Vector2(507, 500));
    Frame();
    Frame();
    EXPECT_EQ(input.DynamicJoystickInputStartPoint.Value(), Vector2(521, 500));  // 179 away: it stops
    Frame();
    EXPECT_EQ(input.DynamicJoystickInputStartPoint.Value(), Vector2(521, 500));
    EXPECT_EQ(input.CurrentDynamicJoystickInput.Value(), Vector2(1, 0));  // recomputed at the next drag
}

TEST_F(GesturesTest, MovementReturnsToZero10MsAfterTheLastDragWhileStillPressed) {
    Bind();
    std::vector<Vector2> moved;
    lifetime.Add(input.DragMovement.Subscribe([&](Vector2 d) { moved.push_back(d); }));
    Down({100, 100});
    input.DragBegin({{104, 100}, {}});
    DragTo({110, 100});
    EXPECT_EQ(input.CurrentPointerMovement.Value(), Vector2(10, 0));
    Frame(0.009);
    EXPECT_EQ(input.CurrentPointerMovement.Value(), Vector2(10, 0));
    DragTo({115, 100});  // a new drag restarts the 10 ms
    Frame(0.009);
    EXPECT_EQ(input.CurrentPointerMovement.Value(), Vector2(5, 0));
    Frame(0.002);
    EXPECT_EQ(input.CurrentPointerMovement.Value(), Vector2());
    EXPECT_TRUE(input.IsPressed.Value());
    EXPECT_EQ(moved, (std::vector<Vector2>{{6, 0}, {5, 0}}));  // from the drag begin, then the last drag
}

TEST_F(GesturesTest, DisablingMidPressStopsTheWatchersAndEveryBinding) {
    // Control: a slow drag never swipes, since the watchers keep restarting the run.
    Bind();
    const int right = Count(input.OnSwipeRight);
    auto dragCount = std::make_shared<int>(0);
    counters.Add(input.OnDrag.Subscribe([dragCount](Vector2) { ++*dragCount; }));
    Down({0, 500});
    Frame();
    DragFrames({2, 0}, 60);
    Disable();
    DragFrames({2, 0}, 5);
    EXPECT_EQ(*dragCount, 60);  // nothing is bound any more
    // Enabled again mid-press: the old watchers are gone, so the same slow drag now builds a swipe.
    Bind();
    DragFrames({2, 0}, 170);
    EXPECT_EQ(N(right), 1);
}
