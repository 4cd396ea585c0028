// Scenes by name and build index, loading (now and asynchronously), objects kept across loads,
// and finding the first active object of a type.
#include "engine/async/Awaiters.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Recorder;

namespace {

// Each scene's build callback makes one object whose recorder writes to the journal j.
// Registration order sets the build index, so A is 0 and B is 1.
class SceneTest : public testing_support::EngineTest {
protected:
    SceneTest() {
        engine.Scenes().Register("A", [this](Scene& s) { AddRecorder(s.CreateObject("a"), j, "a"); });
        engine.Scenes().Register("B", [this](Scene& s) { AddRecorder(s.CreateObject("b"), j, "b"); });
    }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheNextFrame) {
    ASSERT_TRUE(engine.Scenes().LoadScene("A"));
    // LoadScene only queues the change; nothing of A wakes until the next step.
    EXPECT_TRUE(j.empty());
    Step();
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "A");
    ASSERT_TRUE(engine.Scenes().LoadScene(1));
    Step();
    EXPECT_EQ(engine.Scenes().ActiveScene().BuildIndex(), 1);
    // The old scene's object is disabled and destroyed before the new one wakes, and Start runs in
    // the same step as Awake.
    EXPECT_EQ(j, (testing_support::Journal{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy",
                                           "b.Awake", "b.OnEnable", "b.Start"}));
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithALog) {
    LogCapture log;
    EXPECT_FALSE(engine.Scenes().LoadScene("Nope"));
    EXPECT_FALSE(engine.Scenes().LoadScene(7));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nope' is not registered"));
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndFindFirstActiveSeesThem) {
    auto* kept = SceneObject::Create("kept");
    auto* child = SceneObject::Create("child");
    child->SetParent(kept);
    auto* r = child->AddComponent<Recorder>();
    SceneObject::DontDestroyOnLoad(child);  // keeps the whole tree
    Ref<Recorder> ref = r;
    engine.Scenes().LoadScene("A");
    Step();
    ASSERT_TRUE(ref);
    // Comparing the addresses of the names proves it is the same scene, not another with an equal
    // name.
    EXPECT_EQ(&kept->GetScene()->Name(), &engine.Scenes().PersistentScene().Name());
    auto* found = engine.Scenes().FindFirstActiveOfType<Recorder>();
    EXPECT_EQ(found->GetSceneObject().Name(), "a");  // the active scene is searched first
    // With "a" inactive, the search falls through to the kept tree, where r is the one match left.
    found->GetSceneObject().SetActive(false);
    EXPECT_EQ(engine.Scenes().FindFirstActiveOfType<Recorder>(), r);
    EXPECT_EQ(engine.Scenes().FindAllActiveOfType<Recorder>().size(), 1u);
}

TEST_F(SceneTest, AsyncLoadEndsAfterTheSceneHadItsFirstFrame) {
    bool loaded = false;
    auto* owner = SceneObject::Create("loader");
    // The owner must outlive the load, since the task waiting for B runs on its component.
    SceneObject::DontDestroyOnLoad(owner);
    // The coroutine takes its references as parameters, not captures: captures live in the
    // temporary lambda, which is gone by the time the task resumes.
    owner->AddComponent<Behaviour>()->RunTask([](SceneManager& scenes, bool& loaded) -> Task<void> {
        loaded = co_await scenes.LoadSceneAsync("B");
    }(engine.Scenes(), loaded));
    Step();
    EXPECT_FALSE(loaded);
    Step();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(j.back(), "b.Start");
}

}  // namespace
