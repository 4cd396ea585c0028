// Tweens on the manual clock: eases over time, delays, loops, unscaled time, kill, owners, sequences.
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Each test hands a tween a setter that writes into locals, moves the clock by hand with
// Step(frames, seconds), and compares the locals with values worked out from the elapsed time.
// Nothing advances between steps, so a tween made or killed between two of them changes nothing
// until its own call or the next frame. Handles are kept where a test asks about a tween after it
// has ended.
class TweenTest : public testing_support::EngineTest {};

TEST_F(TweenTest, EasesAtQuarterSteps) {
    // The midpoints follow from the curves: InQuad gives 0.5 * 0.5 = 0.25 and OutQuad 1 - 0.25 =
    // 0.75. OutBack is past 1 here because it overshoots before settling, so eased values must not
    // be clamped to the range.
    struct Case {
        Ease ease;
        float atHalf;
    } cases[] = {
        {Ease::Linear, 0.5f}, {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f}, {Ease::OutBack, 1.0876975f}};
    for (const auto& c : cases) {
        // -1 lies outside what these eases produce, so a setter that never ran would show.
        float value = -1;
        auto t = Tweens::Float(nullptr, 0, 1, 1, [&](float v) { value = v; });
        t->SetEase(c.ease);
        Step(1, 0.25);
        // The quarter point is checked against Evaluate itself, which shows that progress reaches
        // the ease; the literals at the half pin the curve.
        EXPECT_NEAR(value, Evaluate(c.ease, 0.25f), 1e-4);
        Step(1, 0.25);
        EXPECT_NEAR(value, c.atHalf, 1e-4);
        Step(2, 0.25);
        EXPECT_FLOAT_EQ(value, 1);
        EXPECT_TRUE(t->IsComplete());
    }
}

TEST_F(TweenTest, StartsTheFrameAfterItIsMadeAndCompletesOnce) {
    float value = -1;
    int completed = 0;
    Tweens::Vec2(nullptr, {0, 0}, {10, 20}, 0.5f, [&](Vector2 v) { value = v.y; })
        ->SetEase(Ease::Linear)
        .SetDelay(0.3f)
        .OnComplete([&] { ++completed; });
    Step(1, 0.25);  // within the delay
    EXPECT_FLOAT_EQ(value, -1);
    // 0.55 s have passed, less 0.3 s of delay leaves 0.25 s of a 0.5 s tween: halfway, so y is 10.
    // Time left over from the delay counts towards the tween.
    Step(1, 0.3);
    EXPECT_NEAR(value, 10, 1e-4);
    // Runs well past the end, so a second completion would be counted.
    Step(5, 0.25);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroAndScaledOneStands) {
    Time::SetTimeScale(0);
    float scaled = 0, unscaled = 0;
    Tweens::Float(nullptr, 0, 1, 1, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
    Tweens::Float(nullptr, 0, 1, 1, [&](float v) { unscaled = v; })->SetEase(Ease::Linear).SetUnscaled();
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // The scale is set by a static call, not on a tween. A failed EXPECT does not leave the body,
    // so this still runs.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, KillMidWayStopsWithoutCompletingAndKillCompleteJumpsToTheEnd) {
    float a = 0, b = 0;
    bool aDone = false, bDone = false;
    auto ta = Tweens::Float(nullptr, 0, 1, 1, [&](float v) { a = v; });
    ta->SetEase(Ease::Linear).OnComplete([&] { aDone = true; });
    auto tb = Tweens::Float(nullptr, 0, 1, 1, [&](float v) { b = v; });
    tb->SetEase(Ease::Linear).OnComplete([&] { bDone = true; });
    Step(2, 0.25);
    // Both stand at 0.5 here. A plain kill leaves the value there; Kill(true) writes the end value
    // and runs the completion callback.
    ta->Kill();
    tb->Kill(true);
    Step(4, 0.25);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FALSE(aDone);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_TRUE(bDone);
    EXPECT_FALSE(ta->IsActive());
}

TEST_F(TweenTest, OwnerDestroyedMidWayEndsTheTweenWithoutTouchingIt) {
    auto* owner = SceneObject::Create("owner");
    Ref<SceneObject> ref(owner);
    int calls = 0;
    bool done = false;
    // The reference is captured by value, the counters by reference.
    auto t = Tweens::Vec3(owner, {}, {1, 1, 1}, 1, [&, ref](Vector3 v) {
        ++calls;
        ref->GetTransform().SetLocalScale(v);  // would crash if it ran after the owner died
    });
    t->OnComplete([&] { done = true; });
    Step(2, 0.25);
    EXPECT_EQ(calls, 2);
    SceneObject::DestroyImmediate(owner);
    // Another full second would have finished the tween, so the unchanged count and flag show it
    // ended with its owner.
    Step(4, 0.25);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, KillByOwner) {
    auto* owner = SceneObject::Create("owner");
    float v = 0;
    Tweens::Float(owner, 0, 1, 1, [&](float x) { v = x; });
    Tweens::Float(owner, 0, 1, 1, [&](float x) { v = x; });
    EXPECT_EQ(Tweens::Kill(owner), 2);
    // Both tweens were killed before their first frame, so neither setter ever ran.
    Step(1, 0.5);
    EXPECT_EQ(v, 0);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    // At 1.5 s the second loop is half done: Restart is at 0.5 again, Yoyo is at 0.5 on its way
    // back, and Incremental adds 0.5 to the 1 already gained. Only the end value tells Restart
    // from Yoyo.
    struct Case {
        LoopType type;
        float afterOneAndAHalf;
        float atEnd;
    } cases[] = {{LoopType::Restart, 0.5f, 1}, {LoopType::Yoyo, 0.5f, 0}, {LoopType::Incremental, 1.5f, 2}};
    for (const auto& c : cases) {
        float v = -1;
        int done = 0;
        auto t = Tweens::Float(nullptr, 0, 1, 1, [&](float x) { v = x; });
        t->SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++done; });
        Step(6, 0.25);
        EXPECT_NEAR(v, c.afterOneAndAHalf, 1e-5) << int(c.type);
        Step(6, 0.25);
        EXPECT_NEAR(v, c.atEnd, 1e-5) << int(c.type);
        // Completion belongs to the whole set of loops, not to each one.
        EXPECT_EQ(done, 1);
    }
    float endless = 0;
    auto t = Tweens::Float(nullptr, 0, 1, 1, [&](float x) { endless = x; });
    // A count of -1 loops without end; 2.5 s is the middle of the third round.
    t->SetEase(Ease::Linear).SetLoops(-1);
    Step(10, 0.25);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_NEAR(endless, 0.5f, 1e-5);
}

TEST_F(TweenTest, SequencePlaysAppendedJoinedAndCallbacksInOrder) {
    testing_support::Journal seen;
    float a = 0, b = 0, c = 0;
    auto seq = Tweens::CreateSequence();
    // The setters return a reference, so shared_from_this turns it back into the shared pointer
    // the sequence takes.
    seq->Append(
        Tweens::Float(nullptr, 0, 1, 1, [&](float v) { a = v; })->SetEase(Ease::Linear).shared_from_this());
    // Joined to the first tween, so it also starts at 0 and ends at 0.5 s, adding nothing to the
    // length: 1 + 1 = 2.
    seq->Join(Tweens::Float(nullptr, 0, 2, 0.5f, [&](float v) { b = v; })
                  ->SetEase(Ease::Linear)
                  .shared_from_this());
    seq->AppendCallback([&] { seen.push_back("mid"); });
    seq->Append(
        Tweens::Float(nullptr, 0, 3, 1, [&](float v) { c = v; })->SetEase(Ease::Linear).shared_from_this());
    seq->OnComplete([&] { seen.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 2);
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_FLOAT_EQ(c, 0);
    EXPECT_TRUE(seen.empty());
    // Exactly 1 s: the callback sits between the two appended tweens and has run.
    Step(2, 0.25);
    EXPECT_EQ(seen, (testing_support::Journal{"mid"}));
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(c, 1.5f);
    Step(4, 0.25);
    EXPECT_FLOAT_EQ(c, 3);
    EXPECT_EQ(seen, (testing_support::Journal{"mid", "done"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ACompletionCallbackThatThrowsIsLoggedNotThrown) {
    LogCapture log;
    // A null setter is accepted, leaving a tween that only times its completion.
    Tweens::Float(nullptr, 0, 1, 0.1f, nullptr)->OnComplete([] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(Step(2, 0.1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

}  // namespace
