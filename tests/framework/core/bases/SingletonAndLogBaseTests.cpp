// The scene singleton's find-or-create, its once-per-run initialisation and shutdown guard, and
// the prefixes of the logging bases.
#include "framework/core/bases/MBSystemWithLog.h"
#include "framework/core/bases/Singleton.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace sample {

// Three small classes stand in for real users of the bases: one counts how often the singleton
// initialises, the other two write log lines. The tests place instances by hand or let Instance
// create one, then destroy it or quit, and compare the result with the count and the captured log.
// The count is static and outlives each instance, so the fixture sets it back to zero before every
// test.
class Counter : public quillon::Singleton<Counter> {
public:
    static int& Initializations() {
        static int n = 0;
        return n;
    }

protected:
    void Initialization() override { ++Initializations(); }
};

class Talker : public quillon::MBWithLog {
public:
    void Say() { Log("hello"); }
    // Passes a number on purpose, to show that the logging base turns values other than text into
    // a line.
    void Warn() { LogWarning(42); }
};

class SomeSystem : public quillon::MBSystemWithLog {
public:
    // Names another object as the subject, so the line should carry that object's name and
    // context, not those of the system that logs it.
    void About(const Behaviour& b) { ELogError("bad", b); }
};

}  // namespace sample

namespace {

class SingletonTest : public testing_support::EngineTest {
protected:
    SingletonTest() { sample::Counter::Initializations() = 0; }
};

TEST_F(SingletonTest, FirstAccessCreatesAKeptObjectNamedAfterTheClass) {
    // Nothing is placed in the scene, so this call has to create the instance. It goes into the
    // persistent scene, which survives scene changes, and the second call must return the same
    // pointer.
    auto* instance = sample::Counter::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetSceneObject().Name(), "Counter");
    EXPECT_EQ(instance->GetSceneObject().GetScene(), &engine.Scenes().PersistentScene());
    EXPECT_EQ(sample::Counter::Instance(), instance);
    EXPECT_EQ(sample::Counter::Initializations(), 1);
}

TEST_F(SingletonTest, AnInstanceInTheSceneIsFoundAndNotKept) {
    auto* placed = SceneObject::Create("placed")->AddComponent<sample::Counter>();
    // A duplicate must neither initialise again nor replace the first. The count stays at 1 and
    // Instance keeps answering with placed.
    SceneObject::Create("second")->AddComponent<sample::Counter>();
    EXPECT_EQ(sample::Counter::Initializations(), 1);  // once, by the first creation hook
    EXPECT_EQ(sample::Counter::Instance(), placed);
    // An instance that was found is left in the active scene. Only one created by Instance is
    // moved to the persistent scene.
    EXPECT_EQ(placed->GetSceneObject().GetScene(), &engine.Scenes().ActiveScene());
    EXPECT_EQ(sample::Counter::Initializations(), 1);
}

TEST_F(SingletonTest, AfterAnyDestructionOrQuitItAnswersNullWithAWarning) {
    LogCapture log;
    auto* second = SceneObject::Create("second")->AddComponent<sample::Counter>();
    ASSERT_NE(sample::Counter::Instance(), nullptr);
    SceneObject::Destroy(second);
    // Destruction takes effect during the frame. From then on Instance answers null instead of
    // creating a replacement.
    Step();
    EXPECT_EQ(sample::Counter::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Singleton] Instance 'sample::Counter' already destroyed. Returning null."));
}

TEST_F(SingletonTest, QuitShutsItDown) {
    ASSERT_NE(sample::Counter::Instance(), nullptr);
    engine.Quit();
    EXPECT_EQ(sample::Counter::Instance(), nullptr);
}

TEST_F(SingletonTest, LogBasesPrefixTheirLines) {
    LogCapture log;
    auto* talker = SceneObject::Create("speaker")->AddComponent<sample::Talker>();
    talker->Say();
    talker->Warn();
    auto* other = SceneObject::Create("car 7")->AddComponent<Behaviour>();
    SceneObject::Create("sys")->AddComponent<sample::SomeSystem>()->About(*other);
    // Exactly three, so creating the objects logged nothing and the indexes below match the three
    // calls.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "<b>[Talker]:</b> hello");
    EXPECT_EQ(log.Lines()[0].contextName, "speaker");
    EXPECT_EQ(log.Lines()[1].text, "<b>[Talker]:</b> 42");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[2].text, "<b>[SomeSystem, car 7]:</b> bad");
    EXPECT_EQ(log.Lines()[2].contextName, "car 7");
}

}  // namespace
