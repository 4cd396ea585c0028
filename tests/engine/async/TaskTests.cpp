// Tasks and routines on the frame loop: waits in each time base, joins, cancellation, real-time
// deadlines, failures of detached tasks, and chains of destroyed behaviours never resumed.
#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TaskTest : public testing_support::EngineTest {
protected:
    Behaviour* MakeOwner() { return SceneObject::Create("owner")->AddComponent<Behaviour>(); }
};

// Waits the given number of frames and then returns 42. With 0 the loop is skipped and the task
// ends without ever suspending.
Task<int> Answer(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return 42;
}

TEST_F(TaskTest, FirstStepRunsAtOnceAndNextFrameWaitsOneFrame) {
    std::vector<std::int64_t> frames;
    // The routine reaches frames through the lambda's capture, which lives in the lambda object
    // and not in the coroutine. This is sound because the lambda is a named local that outlives
    // every Step below; a temporary lambda would be gone after the first suspension.
    auto routine = [&]() -> Routine {
        frames.push_back(Time::FrameCount());
        co_await NextFrame();
        frames.push_back(Time::FrameCount());
        co_await NextFrame();
        frames.push_back(Time::FrameCount());
    };
    Step();
    MakeOwner()->StartRoutine(routine());
    // No Step has run since StartRoutine, so the entry for frame 1 was made inside that call.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    // Runs frames 2 to 4. The routine ends in frame 3, and the last step shows that it adds
    // nothing more.
    Step(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(TaskTest, DelaysCountTheirOwnTimeBase) {
    struct Case {
        TimeBase base;
        float timeScale;
        int framesExpected;  // frames of 0.1 s until a 0.5 s delay ends; -1: not within 20
    };
    // At scale 0.5 a frame of 0.1 s adds 0.05 s of scaled time, so 0.5 s takes 10 frames. At scale
    // 0 scaled time stands still and the delay never ends, while the unscaled and real-time delays
    // still take 5.
    for (Case c :
         {Case{TimeBase::Scaled, 1, 5}, Case{TimeBase::Scaled, 0.5f, 10}, Case{TimeBase::Scaled, 0, -1},
          Case{TimeBase::Unscaled, 0, 5}, Case{TimeBase::Realtime, 0, 5}}) {
        Time::SetTimeScale(c.timeScale);
        int done = -1;
        auto* owner = MakeOwner();
        // What the task needs is passed as parameters, not captured: parameters are kept in the
        // coroutine's own frame, while this lambda is a temporary that dies at the end of the
        // statement. The tasks started in place further down follow the same rule.
        owner->RunTask([](int& done, TimeBase base) -> Task<void> {
            auto start = Time::FrameCount();
            co_await Delay(0.5, base);
            done = static_cast<int>(Time::FrameCount() - start);
        }(done, c.base));
        for (int i = 0; i < 20 && done < 0; ++i) Step(1, 0.1);
        EXPECT_EQ(done, c.framesExpected) << "base " << int(c.base) << " scale " << c.timeScale;
        // In the case of scale 0 the delay is still waiting here. Destroying its owner drops the
        // task, which holds a reference to this pass's done.
        SceneObject::Destroy(&owner->GetSceneObject());
    }
}

TEST_F(TaskTest, AwaitedTaskReturnsItsValueAndWhenAllWaitsForAll) {
    std::vector<int> result;
    bool done = false;
    MakeOwner()->RunTask([](std::vector<int>& result, bool& done) -> Task<void> {
        std::vector<Task<int>> tasks;
        // The children wait 3, 0 and 1 frames. Run side by side they need three frames in all; one
        // after the other they would need four, and done would still be false after the third
        // step.
        tasks.push_back(Answer(3));
        tasks.push_back(Answer(0));
        tasks.push_back(Answer(1));
        result = co_await WhenAll(std::move(tasks));
        done = true;
    }(result, done));
    Step(2);
    EXPECT_FALSE(done);
    Step(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(result, (std::vector<int>{42, 42, 42}));
}

TEST_F(TaskTest, FailureInsideWhenAllReachesTheAwaiterAfterAllEnd) {
    LogCapture log;
    bool caught = false;
    bool slowFinished = false;
    auto failing = []() -> Task<void> {
        co_await NextFrame();
        throw std::runtime_error("child failed");
    };
    auto slow = [](bool& finished) -> Task<void> {
        co_await NextFrame();
        co_await NextFrame();
        finished = true;
    };
    // The two tasks are taken by value and moved into the vector, so the parent coroutine owns its
    // children while it waits for them.
    MakeOwner()->RunTask([](bool& caught, Task<void> a, Task<void> b) -> Task<void> {
        std::vector<Task<void>> all;
        all.push_back(std::move(a));
        all.push_back(std::move(b));
        try {
            co_await WhenAll(std::move(all));
        } catch (const std::runtime_error&) {
            caught = true;
        }
    }(caught, failing(), slow(slowFinished)));
    // The first child throws in the first of these frames and the second ends in the next one.
    // WhenAll holds the exception until then and throws it at the co_await, and since it is caught
    // there it never reaches the log as an unhandled failure.
    Step(3);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(slowFinished);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "child failed"));
}

TEST_F(TaskTest, DetachedFailureIsLoggedNotFatal) {
    LogCapture log;
    // Started on the scheduler itself, with no owner and nobody awaiting it, so the exception has
    // no one to go to. It is logged, and the ended task must also leave the list of roots.
    engine.Tasks().Start([]() -> Task<void> {
        co_await NextFrame();
        throw std::runtime_error("lost?");
    }());
    Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unhandled exception in a detached task: lost?"));
    EXPECT_EQ(engine.Tasks().RootCount(), 0u);
}

TEST_F(TaskTest, CancelAfterMeasuresRealTime) {
    CancellationTokenSource cts;
    cts.CancelAfter(30, engine.Tasks());
    bool canceled = false;
    MakeOwner()->RunTask([](CancellationToken token, bool& canceled) -> Task<void> {
        try {
            // The condition never holds, so nothing but the token can end this wait. The
            // cancellation arrives as an exception thrown from the co_await.
            co_await WaitUntil([] { return false; }, token);
        } catch (const OperationCanceled&) {
            canceled = true;
        }
    }(cts.Token(), canceled));
    Time::SetTimeScale(0);  // game time stands still; real time does not
    Step(29, 1.0 / 3.0);    // 9.67 s
    // Moves the clock without running a frame. The stall counts towards the 30 s, but the token is
    // acted on in a frame, which is why a Step follows each advance.
    Clock().Advance(20.0);  // a stall between frames
    Step(1);                // 29.68 s
    EXPECT_FALSE(canceled);
    Clock().Advance(0.5);
    Step(1);  // 30.2 s
    EXPECT_TRUE(canceled);
}

TEST_F(TaskTest, CompletionSourceResumesWaitersWhenSet) {
    TaskCompletionSource<int> source;
    int got = 0;
    MakeOwner()->RunTask(
        [](TaskCompletionSource<int> s, int& got) -> Task<void> { got = co_await s; }(source, got));
    Step();
    EXPECT_EQ(got, 0);
    source.TrySetResult(7);
    // There is no Step between setting the result and this check: the waiter runs inside
    // TrySetResult itself. Code calling it must expect the waiter's work to be done before it
    // returns.
    EXPECT_EQ(got, 7);
    EXPECT_FALSE(source.TrySetResult(8));
}

struct Probe {
    int steps = 0;
    bool destructed = false;
};
// Lives in the coroutine's frame, so its destructor marks the moment the frame is destroyed. That
// tells a chain that was really freed from one that is merely never resumed. The probe must
// outlive the coroutine.
struct Guard {
    Probe* p;
    ~Guard() { p->destructed = true; }
};
// The loop has no end, so the guard can be destroyed in one way only: by destroying the suspended
// coroutine from outside.
Routine Counting(Probe& probe) {
    Guard g{&probe};
    for (;;) {
        ++probe.steps;
        co_await NextFrame();
    }
}

TEST_F(TaskTest, RoutinesOfADestroyedOrDisabledBehaviourAreNeverResumed) {
    struct Case {
        const char* name;
        std::function<void(Behaviour*)> stop;
    };
    for (const Case& c : {Case{"destroy", [](Behaviour* b) { SceneObject::Destroy(&b->GetSceneObject()); }},
                          Case{"disable", [](Behaviour* b) { b->SetEnabled(false); }},
                          Case{"deactivate", [](Behaviour* b) { b->GetSceneObject().SetActive(false); }},
                          Case{"stop", [](Behaviour* b) { b->StopAllRoutines(); }}}) {
        Probe probe;
        auto* owner = MakeOwner();
        owner->StartRoutine(Counting(probe));
        Step(2);
        // One step ran inside StartRoutine and one in each of the two frames, which makes 3.
        EXPECT_EQ(probe.steps, 3) << c.name;
        c.stop(owner);
        Step(3);
        EXPECT_LE(probe.steps, 4) << c.name;  // a Destroy lands at the end of the frame
        // Taken once even a delayed Destroy has landed, so from here on the count must stand still
        // in all four cases.
        int after = probe.steps;
        Step(3);
        EXPECT_EQ(probe.steps, after) << c.name;
        EXPECT_TRUE(probe.destructed) << c.name;
    }
}

TEST_F(TaskTest, TaskSurvivesDisableButNotDestruction) {
    Probe probe;
    auto* owner = MakeOwner();
    // Started with RunTask instead of StartRoutine, the same endless coroutine is not tied to the
    // enabled state. It runs once at the start and in both frames after the disable, which makes
    // 3, and ends with its owner.
    owner->RunTask(Counting(probe));
    owner->SetEnabled(false);
    Step(2);
    EXPECT_EQ(probe.steps, 3);
    SceneObject::DestroyImmediate(&owner->GetSceneObject());
    Step(2);
    EXPECT_EQ(probe.steps, 3);
    EXPECT_TRUE(probe.destructed);
}

class StopsItself : public Behaviour {
public:
    int after = 0;
    Routine Run() {
        co_await NextFrame();
        // From here on this object is gone while its own coroutine is still running, so no member
        // may be touched. The next co_await is where the chain stops for good, and its frame can't
        // be freed before it has suspended there.
        SceneObject::DestroyImmediate(&GetSceneObject());
        co_await NextFrame();
        ++after;  // never reached: the chain died with its owner
    }
};

TEST_F(TaskTest, ARoutineMayDestroyItsOwnBehaviour) {
    auto* owner = SceneObject::Create("o")->AddComponent<StopsItself>();
    // A Ref turns empty when its object is destroyed, so the test can ask about the owner without
    // reading through the raw pointer.
    Ref<StopsItself> ref = owner;
    owner->StartRoutine(owner->Run());
    Step(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.Tasks().RootCount(), 0u);
}

TEST_F(TaskTest, FixedStepWaitsResumeOncePerPhysicsStep) {
    int resumes = 0;
    MakeOwner()->StartRoutine([](int& n) -> Routine {
        for (;;) {
            co_await WaitForFixedStep();
            ++n;
        }
    }(resumes));
    // Five steps in 0.1 s make a physics step of 0.02 s. The wait has to be renewed between the
    // steps of one frame, or the count would be 1. The 0.015 s that follow stay below one step.
    Step(1, 0.1);  // five steps owed in one frame
    EXPECT_EQ(resumes, 5);
    Step(3, 0.005);  // 0.015 s: no step yet
    EXPECT_EQ(resumes, 5);
}

}  // namespace

namespace {

class EndOfFrameTest : public testing_support::EngineTest {};

TEST_F(EndOfFrameTest, AnEndOfFrameWaitResumesAfterTheRenderHooksOfTheSameFrame) {
    std::vector<std::string> order;
    auto render = engine.AddHook(Phase::Render, [&] { order.push_back("render"); });
    auto* owner = SceneObject::Create("o")->AddComponent<Behaviour>();
    // Uses up frame 1 before the routine starts. Its "render" entry is cleared below, so the list
    // begins with frame 2.
    engine.Step();
    owner->StartRoutine([](std::vector<std::string>& order) -> Routine {
        co_await WaitForEndOfFrame();
        order.push_back("end " + std::to_string(Time::FrameCount()));
        // Asked for while the end of frame 2 is being handled, this wait must not be met in the
        // same pass. It resumes at the end of frame 3, after that frame's render hook.
        co_await WaitForEndOfFrame();
        order.push_back("end " + std::to_string(Time::FrameCount()));
    }(order));
    order.clear();
    engine.Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"render", "end 2", "render", "end 3"}));
}

}  // namespace
