// The show/hide animations on their own and inside a UI entity's show and hide: start states,
// the end values, the captured defaults, the canvas-scaled slide and a cancelled play.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/MotionFixture.h"
#include "game/ui/animations/UIAFade.h"
#include "game/ui/animations/UIAMoveOut.h"
#include "game/ui/animations/UIAScale.h"

namespace {

using tarnwick::ui::UIAFade;
using tarnwick::ui::UIAMoveOut;
using tarnwick::ui::UIAScale;
using Side = UIAMoveOut::ScreenSide;

// Exercises the move, fade and scale animations directly, without a UI manager. The usual order is
// OnCreation where defaults are to be captured, BeforeStart to take the start pose, Play to run to
// the end, and ResetDefaultState to return. Start wraps each play in a record, so the tests can
// tell running, finished and cancelled apart.
class ShowHideAnimations : public motion_test::MotionTest {};

// Offsets pass through the anchored position and size, so a shift of a screen and back leaves
// float dust.
void ExpectNear(engine::Vector2 got, engine::Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

// One row of the slide table. Both edges of a stretched rect take the same offset, which moves it
// without resizing it.
struct MoveCase {
    // Screen pixels per canvas unit, so a shift is the screen size divided by it: 1920 / 0.5 =
    // 3840 for the last row.
    float canvasScale;
    // False starts a screen away and ends in place; true starts in place and ends a screen away.
    bool hideVariant;
    Side side;
    engine::Vector2 startOffset;  // both edges, right after BeforeStart
    engine::Vector2 endOffset;    // both edges once the play has ended
};

// On a 1080 x 1920 screen. At canvas scale 2 one screen is 540 x 960 canvas units.
const MoveCase kMoveCases[] = {
    {1, false, Side::Left, {-1080, 0}, {0, 0}},      {1, true, Side::Up, {0, 0}, {0, 1920}},
    {1, true, Side::Bottom, {0, 0}, {0, -1920}},     {1, false, Side::Right, {1080, 0}, {0, 0}},
    {2, false, Side::Left, {-540, 0}, {0, 0}},       {2, true, Side::Up, {0, 0}, {0, 960}},
    {0.5f, false, Side::Bottom, {0, -3840}, {0, 0}},
};

TEST_F(ShowHideAnimations, MoveOutShiftsByOneScreenInCanvasUnitsAndResetsToItsPlace) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE("scale " + std::to_string(c.canvasScale) + " side " + std::to_string(int(c.side)) +
                     (c.hideVariant ? " hide" : " show"));
        engine::SceneObject* canvas = Canvas(c.canvasScale);
        engine::SceneObject* window = Stretched("Window", canvas);
        auto* move = window->AddComponent<UIAMoveOut>();
        move->_targetRT = &engine::RectTransform::Of(*window);
        move->_hideVariant = c.hideVariant;
        // Sets both sides, so the row's side applies whichever of the two the variant uses.
        move->_from = move->_to = c.side;
        move->_duration = 0.3f;

        move->BeforeStart();
        ExpectNear(move->_targetRT->OffsetMin(), c.startOffset);
        ExpectNear(move->_targetRT->OffsetMax(), c.startOffset);
        auto done = Start(move->Play({}));
        // 6 steps of 0.025 s make 0.15 s of the 0.3 s play.
        Step(6, 0.025);  // halfway: neither end
        EXPECT_FALSE(done->done);
        EXPECT_NE(move->_targetRT->OffsetMin(), c.endOffset);
        StepUntil([&] { return done->done; });
        ExpectNear(move->_targetRT->OffsetMin(), c.endOffset);
        ExpectNear(move->_targetRT->OffsetMax(), c.endOffset);
        // Sliding moves the element whole: its size stays the screen's.
        EXPECT_FLOAT_EQ(move->_targetRT->Size().x, 1080 / c.canvasScale);

        move->ResetDefaultState();
        ExpectNear(move->_targetRT->OffsetMin(), {0, 0});
        ExpectNear(move->_targetRT->OffsetMax(), {0, 0});
        // Destroys the canvas with its window, so the next row starts without the previous one in
        // the scene. The play has ended by then.
        engine::SceneObject::DestroyImmediate(canvas);
    }
}

TEST_F(ShowHideAnimations, MoveOutRefusesASideOutsideTheFour) {
    engine::SceneObject* window = Stretched("Window", Canvas());
    auto* move = window->AddComponent<UIAMoveOut>();
    EXPECT_THROW(move->GetOffsetMin(static_cast<Side>(4)), std::out_of_range);
}

// Unscaled time: the fade and the scale run while the game stands at time scale 0.
TEST_F(ShowHideAnimations, FadeAndScaleRunOnUnscaledTimeAndResetToTheirCapturedDefaults) {
    engine::SceneObject* window = Stretched("Window", Canvas());
    auto* group = window->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.8f);
    window->GetTransform().SetLocalScale({1.5f, 2, 1});  // not uniform
    auto* fade = window->AddComponent<UIAFade>();
    fade->_target = group;
    fade->_startAlpha = 0;
    fade->_endAlpha = 1;
    fade->_duration = 0.5f;
    auto* scale = window->AddComponent<UIAScale>();
    scale->_scaleTarget = &engine::RectTransform::Of(*window);
    scale->_startScale = 0.5f;
    scale->_endScale = 1;
    scale->_duration = 0.5f;
    // The capture must happen inside Start itself: the alpha changes below with no step in
    // between, and the reset still has to return 0.8.
    Start(fade->OnCreation());
    Start(scale->OnCreation());
    // Whatever the element does meanwhile, the reset returns to what creation saw.
    group->SetAlpha(0.3f);

    // Stops scaled time, so a play waiting on that clock would never progress.
    engine::Time::SetTimeScale(0);
    fade->BeforeStart();
    scale->BeforeStart();
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_EQ(window->GetTransform().LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    auto faded = Start(fade->Play({}));
    auto scaled = Start(scale->Play({}));
    Step(15, 0.02);  // 0.3 s
    // 0.3 s of 0.5 s is 60 percent, so this expects a nearly even fade from 0 to 1. The scale is
    // only held between its ends, since its curve need not be even.
    EXPECT_NEAR(group->Alpha(), 0.6f, 0.05f);
    const float midScale = window->GetTransform().LocalScale().x;
    EXPECT_GT(midScale, 0.5f);
    EXPECT_LT(midScale, 1.0f);
    StepUntil([&] { return faded->done && scaled->done; }, 0.02);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(window->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));

    fade->ResetDefaultState();
    scale->ResetDefaultState();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
    // The reset is uniform: from (1.5, 2, 1) the x value 1.5 comes back on all three axes.
    EXPECT_EQ(window->GetTransform().LocalScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(ShowHideAnimations, ZeroDurationsPutTheEndInPlaceAtOnceEvenAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    engine::SceneObject* window = Stretched("Window", Canvas());
    auto* group = window->AddComponent<engine::CanvasGroup>();
    auto* fade = window->AddComponent<UIAFade>();
    fade->_target = group;
    fade->_duration = 0;
    auto* move = window->AddComponent<UIAMoveOut>();
    move->_targetRT = &engine::RectTransform::Of(*window);
    move->_hideVariant = true;
    move->_to = Side::Right;
    move->_duration = 0;
    fade->BeforeStart();
    move->BeforeStart();
    auto faded = Start(fade->Play({}));
    auto moved = Start(move->Play({}));
    // No step runs between Start and these checks, so a zero duration must finish within the call,
    // without waiting for a frame.
    EXPECT_TRUE(faded->done);
    EXPECT_TRUE(moved->done);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    ExpectNear(move->_targetRT->OffsetMin(), {1080, 0});
}

TEST_F(ShowHideAnimations, ACancelledPlayStopsWhereItStands) {
    engine::SceneObject* window = Stretched("Window", Canvas());
    auto* group = window->AddComponent<engine::CanvasGroup>();
    auto* fade = window->AddComponent<UIAFade>();
    fade->_target = group;
    fade->_duration = 1;
    fade->BeforeStart();
    engine::CancellationTokenSource source;
    auto done = Start(fade->Play(source.Token()));
    // Half of the 1 s fade, hence the bounds around 0.5 below.
    Step(30, 1.0 / 60);
    source.Cancel();
    // Gives the play a frame in which to notice the cancellation and end.
    Step();
    EXPECT_TRUE(done->canceled);
    const float stopped = group->Alpha();
    EXPECT_GT(stopped, 0.3f);
    EXPECT_LT(stopped, 0.7f);
    // Another full second, enough for a play that was still running to reach its end value.
    Step(60);
    EXPECT_FLOAT_EQ(group->Alpha(), stopped);
}

}  // namespace
