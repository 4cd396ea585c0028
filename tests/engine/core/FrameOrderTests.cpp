// The fixed order of one frame, physics steps owed by scaled time, and hooks at frame phases.
#include "engine/async/Awaiters.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Journal;

namespace {

class FrameOrderTest : public testing_support::EngineTest {};

Routine NoteEachFrame(Journal& j) {
    for (;;) {
        co_await NextFrame();
        j.push_back("routine");
    }
}

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    auto input = engine.AddHook(Phase::Input, [&] { j.push_back("input"); });
    auto fixed = engine.AddHook(Phase::FixedStep, [&] { j.push_back("physics"); });
    auto tweens = engine.AddHook(Phase::Tweens, [&] { j.push_back("tweens"); });
    auto end = engine.AddHook(Phase::EndOfFrame, [&] { j.push_back("end"); });
    auto render = engine.AddHook(Phase::Render, [&] { j.push_back("render"); });
    auto* r = AddRecorder(SceneObject::Create("o"), j, "b");
    r->recordFrames = true;
    r->StartRoutine(NoteEachFrame(j));
    j.clear();
    Step(1, 0.02);  // a new behaviour starts after the physics steps and gets none of them
    EXPECT_EQ(j, (Journal{"input", "physics", "b.Start", "b.Update", "routine", "tweens", "b.LateUpdate",
                          "end", "render"}));
    j.clear();
    Step(1, 0.02);
    EXPECT_EQ(j, (Journal{"input", "b.FixedUpdate", "physics", "b.Update", "routine", "tweens",
                          "b.LateUpdate", "end", "render"}));
}

TEST_F(FrameOrderTest, PhysicsStepsFollowScaledTime) {
    int steps = 0;
    auto fixed = engine.AddHook(Phase::FixedStep, [&] { ++steps; });
    Step(1, 0.1);
    EXPECT_EQ(steps, 5);
    Time::SetTimeScale(0.5f);
    Step(1, 0.1);
    EXPECT_EQ(steps, 7);  // 0.05 s owed: two steps, 0.01 s carried
    Time::SetTimeScale(0);
    Step(10, 0.1);
    EXPECT_EQ(steps, 7);
}

TEST_F(FrameOrderTest, TimeFollowsTheManualClock) {
    Time::SetTimeScale(2);
    Step(3, 0.1);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_NEAR(Time::DeltaTime(), 0.2, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1, 1e-6);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.6, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.3, 1e-6);
    Clock().Advance(5);  // real time moves between frames too
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.3, 1e-6);
    Step(1, 10);  // a long stall is capped for game time
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 3.0, 1e-6);
}

TEST_F(FrameOrderTest, HookHandleRemovesItsHook) {
    int calls = 0;
    {
        auto hook = engine.AddHook(Phase::Tweens, [&] { ++calls; });
        Step();
    }
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameOrderTest, AHookAddedAheadOfTheRunningOneDuringItsPhaseRunsNextFrameAndTheRunningOneOnce) {
    // State made on first use inside a phase hooks itself in ahead of the hook that made it.
    testing_support::Journal seen;
    engine::Engine::HookHandle early;
    bool added = false;
    auto late = engine.AddHook(engine::Phase::Input, [&] {
        seen.push_back("late");
        if (added) return;
        added = true;
        early = engine.AddHook(
            engine::Phase::Input, [&] { seen.push_back("early"); }, -10);
    });
    Step();
    EXPECT_EQ(seen, (testing_support::Journal{"late"}));
    Step();
    EXPECT_EQ(seen, (testing_support::Journal{"late", "early", "late"}));
}

}  // namespace

namespace {

class PublicUpdate : public engine::Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
class InheritsUpdate : public PublicUpdate {};

TEST_F(FrameOrderTest, OnlyBehavioursWithAFrameHookAreWalkedAndInheritedHooksStillRun) {
    auto* plain = SceneObject::Create("plain")->AddComponent<Behaviour>();
    auto* pub = SceneObject::Create("pub")->AddComponent<PublicUpdate>();
    auto* inherited = SceneObject::Create("inh")->AddComponent<InheritsUpdate>();
    auto* recorder = testing_support::AddRecorder(SceneObject::Create("rec"), j, "r");  // protected override
    recorder->recordFrames = true;
    Step(2);
    EXPECT_EQ(pub->updates, 2);
    EXPECT_EQ(inherited->updates, 2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "r.Update"), 2);
    EXPECT_EQ(engine.BehaviourCount(), 4u);
    SceneObject::Destroy(&pub->GetSceneObject());
    Step(2);
    EXPECT_EQ(inherited->updates, 4);
    (void)plain;
}

}  // namespace
