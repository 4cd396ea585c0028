// The per-type lists behind FindAllActiveOfType and FindFirstActiveOfType, checked against a plain
// walk of the loaded scenes over long random runs of everything that changes what is active:
// adding, activating, reparenting, reordering, destroying (now and at the end of the frame),
// keeping across loads and loading, also from inside the hooks those changes run.
#include <random>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A base class with two final kinds, and a plain component, so lists by exact class and by base
// class both get checked.
class Shape : public Behaviour {};
class Round final : public Shape {};
class Square final : public Shape {};
class Marker final : public Component {};

// The answer the lists must give: the whole-scene walk, in tree order.
template <typename T>
std::vector<T*> Walked(Engine& engine) {
    std::vector<T*> out;
    for (Scene* scene : engine.Scenes().LoadedScenes())
        for (auto& root : scene->Roots()) root->GetComponentsInChildren<T>(out, false);
    return out;
}

template <typename T>
bool Agrees(Engine& engine) {
    const std::vector<T*> walked = Walked<T>(engine);
    if (engine.Scenes().FindAllActiveOfType<T>() != walked) return false;
    return engine.Scenes().FindFirstActiveOfType<T>() == (walked.empty() ? nullptr : walked.front());
}

// Checks the lists from inside the hooks, where a change is half done, and sometimes makes a
// change of its own there.
class Meddler final : public Shape {
public:
    std::function<void(const char*)> onHook;

protected:
    void OnEnable() override {
        if (onHook) onHook("OnEnable");
    }
    void OnDisable() override {
        if (onHook) onHook("OnDisable");
    }
    void OnDestroy() override {
        if (onHook) onHook("OnDestroy");
    }
};

class ActiveComponentIndexTest : public testing_support::EngineTest {
protected:
    ActiveComponentIndexTest() {
        engine.Scenes().Register("Level", [this](Scene& s) {
            for (int i = 0; i < 3; ++i) {
                SceneObject* o = s.CreateObject("level" + std::to_string(i));
                Track(o);
                o->AddComponent<Round>();
                if (i == 1) o->AddComponent<Marker>();
            }
        });
    }

    // The meddlers call back into this fixture: they go while it still stands.
    ~ActiveComponentIndexTest() override { engine.Scenes().UnloadAll(); }

    void Track(SceneObject* o) { objects.emplace_back(o); }
    SceneObject* Pick() {
        std::erase_if(objects, [](const Ref<SceneObject>& r) { return !r; });
        if (objects.empty()) return nullptr;
        return objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(rng)].Get();
    }
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Every list agrees with the walk; the square lists are first asked for late, so a list
    // made in the middle of a run is checked too.
    bool AllAgree(bool withSquares) {
        bool ok = Agrees<Shape>(engine) && Agrees<Round>(engine) && Agrees<Marker>(engine) &&
                  Agrees<Behaviour>(engine) && Agrees<Component>(engine);
        return withSquares ? ok && Agrees<Square>(engine) : ok;
    }

    void AddRandomComponent(SceneObject* o) {
        switch (Roll(4)) {
            case 0:
                o->AddComponent<Round>();
                break;
            case 1:
                o->AddComponent<Square>();
                break;
            case 2:
                o->AddComponent<Marker>();
                break;
            default: {
                auto* m = o->AddComponent<Meddler>();
                m->onHook = [this](const char* hook) { OnMeddlerHook(hook); };
            }
        }
    }

    void OnMeddlerHook(const char* hook) {
        ++hookChecks;
        if (!AllAgree(squaresAsked))
            failures.push_back(std::string("inside ") + hook + " at step " + std::to_string(step));
        if (inHook || Roll(4) != 0) return;
        inHook = true;
        if (SceneObject* o = Pick()) {
            if (Roll(2) == 0)
                o->SetActive(!o->ActiveSelf());
            else
                AddRandomComponent(o);
        }
        inHook = false;
    }

    // Weighted so the scene grows to a few hundred objects between the loads that clear it.
    void RandomStep() {
        SceneObject* o = Pick();
        const int roll = o ? Roll(100) : 0;
        if (roll < 24) {
            SceneObject* made = SceneObject::Create("o" + std::to_string(step));
            if (o && Roll(4) != 0) made->SetParent(o);
            Track(made);
        } else if (roll < 44) {
            AddRandomComponent(o);
        } else if (roll < 62) {
            o->SetActive(!o->ActiveSelf());
        } else if (roll < 72) {
            SceneObject* parent = Roll(4) == 0 ? nullptr : Pick();
            bool cycle = false;
            for (SceneObject* p = parent; p; p = p->Parent()) cycle = cycle || p == o;
            if (!cycle) o->SetParent(parent);
        } else if (roll < 80) {
            o->SetSiblingIndex(Roll(4));
        } else if (roll < 84) {
            SceneObject::Destroy(o);
        } else if (roll < 88) {
            if (!o->Components().empty())
                SceneObject::Destroy(o->Components()[Roll(int(o->Components().size()))].get());
        } else if (roll < 90) {
            SceneObject::DestroyImmediate(o);
        } else if (roll < 92) {
            SceneObject::DontDestroyOnLoad(o);
        } else if (roll < 99) {
            Step();
        } else if (Roll(6) == 0) {
            engine.Scenes().LoadScene("Level");
            Step();
        }
    }

    std::mt19937 rng{20270104};
    std::vector<Ref<SceneObject>> objects;
    std::vector<std::string> failures;
    bool squaresAsked = false;
    bool inHook = false;
    int step = 0;
    int hookChecks = 0;
};

TEST_F(ActiveComponentIndexTest, ListsMatchAWalkOfTheScenesOverARandomRun) {
    for (step = 0; step < 4000; ++step) {
        squaresAsked = step > 600;
        RandomStep();
        if (!AllAgree(squaresAsked)) {
            ADD_FAILURE() << "the lists and the walk differ after step " << step;
            break;
        }
    }
    EXPECT_GT(hookChecks, 0) << "no hook met the lists half way through a change";
    EXPECT_TRUE(failures.empty()) << failures.front() << " (" << failures.size() << " in all)";
}

// The cases a random run reaches only rarely, spelled out.
TEST_F(ActiveComponentIndexTest, TreeOrderFollowsReordersAndKeptObjectsComeAfterTheActiveScene) {
    SceneObject* kept = SceneObject::Create("kept");
    Round* keptRound = kept->AddComponent<Round>();
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* child = SceneObject::Create("child");
    child->SetParent(a);
    Round* ra = a->AddComponent<Round>();
    Round* rb = b->AddComponent<Round>();
    Round* rc = child->AddComponent<Round>();
    Round* ra2 = a->AddComponent<Round>();  // an object's own come before its children's
    EXPECT_EQ(engine.Scenes().FindAllActiveOfType<Round>(),
              (std::vector<Round*>{keptRound, ra, ra2, rc, rb}));
    SceneObject::DontDestroyOnLoad(kept);
    EXPECT_EQ(engine.Scenes().FindAllActiveOfType<Round>(),
              (std::vector<Round*>{ra, ra2, rc, rb, keptRound}));
    b->SetSiblingIndex(0);
    EXPECT_EQ(engine.Scenes().FindAllActiveOfType<Round>(),
              (std::vector<Round*>{rb, ra, ra2, rc, keptRound}));
    // Deactivated under an inactive parent, then woken by the parent: back in its place.
    a->SetActive(false);
    child->SetParent(b);
    EXPECT_EQ(engine.Scenes().FindAllActiveOfType<Round>(), (std::vector<Round*>{rb, rc, keptRound}));
    // Marked for destruction: still found until the end of the frame, as a walk would.
    SceneObject::Destroy(b);
    EXPECT_EQ(engine.Scenes().FindFirstActiveOfType<Round>(), rb);
    Step();
    a->SetActive(true);
    EXPECT_EQ(engine.Scenes().FindAllActiveOfType<Round>(), (std::vector<Round*>{ra, ra2, keptRound}));
    engine.Scenes().Register("Empty", [](Scene&) {});
    engine.Scenes().LoadScene("Empty");
    Step();
    EXPECT_EQ(engine.Scenes().FindAllActiveOfType<Round>(), (std::vector<Round*>{keptRound}));
}

}  // namespace
