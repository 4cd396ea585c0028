// Step tables of the frame-stepped routines on the manual clock.
#include "engine/core/Time.h"
#include "framework/core/routines/CorCol.h"
#include "support/EngineFixture.h"

using namespace engine;
using quillon::CorCol;
using quillon::TimeScaleType;

namespace {

// Runs the routines of CorCol on a behaviour and compares the values and completions they deliver
// with hand-worked tables. StartRoutine runs a routine up to its first wait at once, with the
// frame time of the frame that has already run; after that, Step moves it on. Record and Complete
// hand out callbacks that write into the fixture, so the output can be read between steps.
class CorColTest : public testing_support::EngineTest {
public:
    CorColTest() {
        Step(1, 0.25);  // a frame has run, so the starting frame has a frame time
        owner = SceneObject::Create("owner")->AddComponent<Behaviour>();
    }
    std::vector<float> values;
    int completions = 0;
    CorCol::ValueUpdate Record() {
        return [this](float v) { values.push_back(v); };
    }
    CorCol::Action Complete() {
        return [this] { ++completions; };
    }
    Behaviour* owner;
};

void ExpectValues(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << "step " << i;
}

TEST_F(CorColTest, LerpPassesTheUnclampedFractionThenExactlyOne) {
    Step(1, 0.3);
    owner->StartRoutine(CorCol::LerpValue01(1.0f, Record(), Complete()));
    Step(3, 0.3);
    // The start gives 0.3 and three frames give 0.6, 0.9 and 1.2. At 0.9 the second was not over,
    // so one more step ran past the end; the next frame delivers exactly 1 and completes.
    ExpectValues(values, {0.3f, 0.6f, 0.9f, 1.2f});
    EXPECT_EQ(completions, 0);
    Step(1, 0.3);
    ExpectValues(values, {0.3f, 0.6f, 0.9f, 1.2f, 1.0f});
    EXPECT_EQ(completions, 1);
    Step(3, 0.3);
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(CorColTest, CurveLastValueIsOneEvenWhenTheCurveEndsElsewhere) {
    auto curve = [](float t) { return t * 0.5f; };
    owner->StartRoutine(CorCol::LerpValue01(0.5f, curve, Record(), Complete()));
    Step(2, 0.25);
    // Fractions 0.5 and 1 go through the curve as 0.25 and 0.5; the closing 1 bypasses it.
    ExpectValues(values, {0.25f, 0.5f, 1.0f});
    EXPECT_EQ(completions, 1);
}

TEST_F(CorColTest, DurationZeroOrLessEndsAtOnceWithTheEndValue) {
    auto curve = [](float t) { return t * 3.0f; };
    struct Case {
        const char* name;
        std::function<Routine(CorColTest&)> make;
        std::vector<float> values;
    };
    std::vector<Case> cases = {
        {"curve and base, 0",
         [&](CorColTest& t) {
             // This overload sends its end value through the curve, 1 * 3 = 3, while the one
             // without a time base ends on a plain 1.
             return CorCol::LerpValue01(0, curve, TimeScaleType::NORMAL, t.Record(), t.Complete());
         },
         {3.0f}},
        {"curve, 0",
         [&](CorColTest& t) { return CorCol::LerpValue01(0, curve, t.Record(), t.Complete()); },
         {1.0f}},
        {"plain, 0", [](CorColTest& t) { return CorCol::LerpValue01(0, t.Record(), t.Complete()); }, {1.0f}},
        {"plain, negative",
         [](CorColTest& t) {
             return CorCol::LerpValue01(-1, TimeScaleType::UNSCALED, t.Record(), t.Complete());
         },
         {1.0f}},
        {"delay, 0", [](CorColTest& t) { return CorCol::DelayAction(0, t.Complete()); }, {}},
        {"ping-pong, 0",
         [](CorColTest& t) { return CorCol::LerpValuePingPong(0, t.Record(), t.Complete()); },
         {}},
    };
    Time::SetTimeScale(0);  // would never end if the time were divided by a zero duration
    for (auto& c : cases) {
        values.clear();
        completions = 0;
        owner->StartRoutine(c.make(*this));
        ExpectValues(values, c.values);
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST_F(CorColTest, DelayActionRunsFourFramesAfterTheStartAtAQuarterSecond) {
    owner->StartRoutine(CorCol::DelayAction(1.0f, Complete()));
    Step(3, 0.25);
    EXPECT_EQ(completions, 0);
    Step(1, 0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(CorColTest, ScaledDelayStopsAtTimeScaleZeroWhileUnscaledKeepsSchedule) {
    int scaled = 0, unscaled = 0;
    Time::SetTimeScale(0);
    // Lets one frame run at scale zero, so the routines start in a frame without scaled time.
    Step(1, 0.25);
    owner->StartRoutine(CorCol::DelayAction(1.0f, [&] { ++scaled; }));
    owner->StartRoutine(CorCol::DelayAction(1.0f, TimeScaleType::UNSCALED, [&] { ++unscaled; }));
    Step(4, 0.25);
    EXPECT_EQ(unscaled, 1);
    Step(20, 0.25);
    EXPECT_EQ(scaled, 0);
}

TEST_F(CorColTest, FixedBasesAdvanceOncePerPhysicsStep) {
    owner->StartRoutine(CorCol::LerpValue01(0.1f, TimeScaleType::FIXED, Record(), Complete()));
    EXPECT_EQ(values.size(), 1u);  // the first step runs now
    Step(1, 0.1);                  // five physics steps in one frame: one step each
    ASSERT_EQ(values.size(), 6u);
    // A physics step of 0.02 s adds 0.2 of the 0.1 s duration. Only 0.2 to 0.8 are compared, since
    // whether five sums of 0.02 reach 0.1 depends on rounding; the two extra steps below leave
    // room for the end.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(values[i], 0.2f * float(i + 1), 1e-5);
    Step(2, 0.02);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CorColTest, PingPongRisesFallsAndCompletesWithoutALastValue) {
    owner->StartRoutine(CorCol::LerpValuePingPong(1.0f, Record(), Complete()));
    Step(3, 0.25);
    // At 0.25, 0.5, 0.75 and 1 s the fraction is doubled on the way up and mirrored on the way
    // down: 0.5, 1, 0.5, 0.
    ExpectValues(values, {0.5f, 1.0f, 0.5f, 0.0f});
    EXPECT_EQ(completions, 0);
    Step(1, 0.25);
    EXPECT_EQ(values.size(), 4u);
    EXPECT_EQ(completions, 1);
}

TEST_F(CorColTest, SharedHolderChangesThePaceFromTheNextStep) {
    auto holder = std::make_shared<quillon::TempNums>();
    holder->nums = 1.0f;
    owner->StartRoutine(CorCol::LerpValueTest(holder, Record(), Complete()));
    holder->nums = 0.5f;
    Step(1, 0.25);
    // Progress is summed step by step: 0.25 / 1 at the start, then 0.25 / 0.5 more, giving 0.75.
    // Dividing the total time by the new duration would give 0.5 / 0.5 = 1.
    ExpectValues(values, {0.25f, 0.75f});
}

TEST_F(CorColTest, DelayByFrameRunsOnTheNextStepEvenAtZeroFrameTime) {
    Time::SetTimeScale(0);
    owner->StartRoutine(CorCol::DelayByFrame(Complete()));
    EXPECT_EQ(completions, 0);
    Step(1, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(CorColTest, AStoppedRoutineDeliversNothingMore) {
    owner->StartRoutine(CorCol::LerpValue01(1.0f, Record(), Complete()));
    owner->StopAllRoutines();
    Step(10, 0.25);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(completions, 0);
}

Routine Nested(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await CorCol::Delay(0.5f);
    log.push_back("outer after inner");
}

TEST_F(CorColTest, AnAwaitedRoutineResumesItsOuterInTheStepThatEndsIt) {
    std::vector<std::string> log;
    std::int64_t endFrame = 0;
    // The lambda captures nothing and takes references as parameters: a coroutine's captures live
    // in the lambda object, which is gone after this statement while the routine is still waiting.
    owner->StartRoutine([](std::vector<std::string>& log, std::int64_t& end) -> Routine {
        co_await Nested(log);
        end = Time::FrameCount();
    }(log, endFrame));
    auto start = Time::FrameCount();
    Step(3, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "outer after inner"}));
    // 0.5 s at 0.25 s a frame ends in the second step, and the outer routine goes on without
    // costing a third.
    EXPECT_EQ(endFrame - start, 2);
}

}  // namespace
