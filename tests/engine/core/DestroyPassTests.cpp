// The end-of-frame destroy pass: many objects queued in one frame run their hooks in queue order,
// read dead at once, and leave their parents and scene roots in one sweep that keeps the order of
// the survivors.
#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Journal;

namespace {

class DestroyPassTest : public testing_support::EngineTest {
protected:
    static std::vector<std::string> Names(const std::vector<std::unique_ptr<SceneObject>>& list) {
        std::vector<std::string> names;
        for (const auto& o : list) names.push_back(o->Name());
        return names;
    }
};

// Runs `action` in its OnDestroy.
class OnDestroyAction : public Behaviour {
public:
    std::function<void()> action;

protected:
    void OnDestroy() override {
        if (action) action();
    }
};

TEST_F(DestroyPassTest, QueuedObjectsRunTheirHooksInQueueOrderAndTheSurvivorsKeepTheirOrder) {
    auto* parent = SceneObject::Create("parent");
    std::vector<SceneObject*> children;
    for (const char* name : {"c0", "c1", "c2", "c3", "c4", "c5"}) {
        auto* child = SceneObject::Create(name);
        child->SetParent(parent);
        AddRecorder(child, j, name);
        children.push_back(child);
    }
    auto* rootA = SceneObject::Create("rootA");
    auto* rootB = SceneObject::Create("rootB");
    AddRecorder(rootA, j, "rootA");
    Step();
    j.clear();
    for (auto* o : {children[4], rootA, children[1], children[0]}) SceneObject::Destroy(o);
    Step();
    EXPECT_EQ(j, (Journal{"c4.OnDisable", "c4.OnDestroy", "rootA.OnDisable", "rootA.OnDestroy",
                          "c1.OnDisable", "c1.OnDestroy", "c0.OnDisable", "c0.OnDestroy"}));
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"c2", "c3", "c5"}));
    const auto roots = Names(engine.Scenes().ActiveScene().Roots());
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "rootA"), 0);
    EXPECT_EQ(parent->Child(2)->SiblingIndex(), 2);
    EXPECT_TRUE(rootB->IsAlive());
}

TEST_F(DestroyPassTest, AnObjectQueuedWithItsParentIsDestroyedOnceInEitherOrder) {
    for (bool childFirst : {true, false}) {
        SCOPED_TRACE(childFirst ? "child first" : "parent first");
        j.clear();
        auto* parent = SceneObject::Create("p");
        auto* child = SceneObject::Create("c");
        child->SetParent(parent);
        AddRecorder(parent, j, "p");
        AddRecorder(child, j, "c");
        Ref<SceneObject> parentRef = parent, childRef = child;
        Step();
        j.clear();
        SceneObject::Destroy(childFirst ? child : parent);
        SceneObject::Destroy(childFirst ? parent : child);
        Step();
        EXPECT_FALSE(parentRef);
        EXPECT_FALSE(childRef);
        const Journal expected = childFirst
                                     ? Journal{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}
                                     : Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"};
        EXPECT_EQ(j, expected);
    }
}

TEST_F(DestroyPassTest, ALaterHookSeesEarlierObjectsOfThePassAsGone) {
    auto* first = SceneObject::Create("first");
    auto* firstPart = first->AddComponent<OnDestroyAction>();
    auto* second = SceneObject::Create("second");
    Ref<SceneObject> firstRef = first;
    Ref<OnDestroyAction> firstPartRef = firstPart;
    bool firstSeenAlive = true, partSeenAlive = true;
    second->AddComponent<OnDestroyAction>()->action = [&] {
        firstSeenAlive = static_cast<bool>(firstRef);
        partSeenAlive = static_cast<bool>(firstPartRef);
        SceneObject::Destroy(first);  // already gone: ignored
    };
    SceneObject::Destroy(first);
    SceneObject::Destroy(second);
    Step();
    EXPECT_FALSE(firstSeenAlive);
    EXPECT_FALSE(partSeenAlive);
}

TEST_F(DestroyPassTest, AHookThatFreesTheParentOfAnEarlierObjectOfThePassLeavesNothingDangling) {
    // Under the sanitizer build this fails on any touch of the freed child.
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child");
    child->SetParent(parent);
    auto* other = SceneObject::Create("other");
    other->AddComponent<OnDestroyAction>()->action = [&] { SceneObject::DestroyImmediate(parent); };
    auto* late = SceneObject::Create("late");
    AddRecorder(late, j, "late");
    // A hook of the pass queues one more object: it goes in the same frame.
    child->AddComponent<OnDestroyAction>()->action = [&] { SceneObject::Destroy(late); };
    Ref<SceneObject> parentRef = parent;
    SceneObject::Destroy(child);
    SceneObject::Destroy(other);
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(j.back(), "late.OnDestroy");
    EXPECT_EQ(engine.Scenes().ActiveScene().Roots().size(), 0u);
}

}  // namespace
