// Hook order of one object and of a tree, and what Ref handles read after destruction.
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::EngineTest {};

TEST_F(LifecycleTest, OneObjectRunsEveryHookInOrder) {
    auto* o = SceneObject::Create("o");
    AddRecorder(o, j, "a");
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));  // creation and enable during attach
    Step();
    EXPECT_EQ(j.back(), "a.Start");
    Step();
    engine.SetPaused(true);
    engine.SetPaused(false);
    SceneObject::Destroy(o);
    EXPECT_EQ(j.back(), "a.Resume");  // Destroy waits for the end of the frame
    Step();
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Pause", "a.Resume", "a.OnDisable",
                          "a.OnDestroy"}));
}

TEST_F(LifecycleTest, TreeDisablesEverythingBeforeDestroyingAnything) {
    auto* root = SceneObject::Create("root");
    auto* child = SceneObject::Create("child");
    child->SetParent(root);
    AddRecorder(root, j, "root");
    AddRecorder(child, j, "child");
    Step();
    j.clear();
    SceneObject::Destroy(root);
    Step();
    EXPECT_EQ(j, (Journal{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, QuitRunsBeforeAnyDestruction) {
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    AddRecorder(a, j, "a");
    AddRecorder(b, j, "b");
    Step();
    j.clear();
    engine.Quit();
    ASSERT_GE(j.size(), 6u);
    EXPECT_EQ(j[0], "a.Quit");
    EXPECT_EQ(j[1], "b.Quit");
    for (std::size_t i = 2; i < j.size(); ++i) EXPECT_NE(j[i].find("On"), std::string::npos) << j[i];
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivated) {
    auto* o = SceneObject::Create("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->journal = &j;
    r->tag = "r";
    EXPECT_TRUE(j.empty());
    o->SetActive(true);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(j.back(), "r.OnDisable");
    EXPECT_FALSE(o->ActiveInHierarchy());
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndBack) {
    auto* root = SceneObject::Create("root");
    auto* child = SceneObject::Create("child");
    child->SetParent(root);
    AddRecorder(child, j, "c");
    j.clear();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnEnable"}));
    child->SetActive(false);
    j.clear();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(j.empty());  // the child stays inactive on its own
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyed) {
    auto* o = SceneObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    Ref<SceneObject> objectRef = o;
    Ref<Recorder> componentRef = r;
    Ref<Behaviour> baseRef = componentRef;
    SceneObject::Destroy(o);
    EXPECT_TRUE(objectRef);  // alive until the end of the frame
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(baseRef.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* o = SceneObject::Create("o");
    auto* r = AddRecorder(o, j, "r");
    Ref<Recorder> ref = r;
    SceneObject::Destroy(r);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(o->IsAlive());
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.back(), "r.OnDestroy");
}

class SelfDestroying : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        SceneObject::DestroyImmediate(&GetSceneObject());
    }
};

TEST_F(LifecycleTest, DestroyImmediateInsideUpdateIsSafe) {
    auto* o = SceneObject::Create("o");
    Ref<SelfDestroying> ref = o->AddComponent<SelfDestroying>();
    SceneObject::Create("other")->AddComponent<Recorder>();
    Step(3);
    EXPECT_FALSE(ref);
}

class Thrower : public Behaviour {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    SceneObject::Create("t")->AddComponent<Thrower>();
    auto* r = AddRecorder(SceneObject::Create("r"), j, "r");
    r->recordFrames = true;
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update threw: boom"));
    EXPECT_NE(std::find(j.begin(), j.end(), "r.Update"), j.end());
}

TEST_F(LifecycleTest, ReparentingIntoAnInactiveParentDisables) {
    auto* parent = SceneObject::Create("p");
    parent->SetActive(false);
    auto* o = SceneObject::Create("o");
    AddRecorder(o, j, "o");
    j.clear();
    o->SetParent(parent);
    EXPECT_EQ(j, (Journal{"o.OnDisable"}));
    EXPECT_EQ(parent->ChildCount(), 1u);
    EXPECT_THROW(parent->SetParent(o), std::invalid_argument);
}

}  // namespace
