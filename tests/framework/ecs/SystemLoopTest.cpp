// The world's frame loop: hook order across systems, delivery of entity changes, activation,
// tags, duplicates and the initialisation awaiters.
#include <gtest/gtest.h>

#include "EcsFixture.h"
#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/rx/Subject.h"
#include "framework/ecs/Systems.h"
#include "framework/ecs/SystemsEntityDisposableExtension.h"

using namespace ecs_test;
using quillon::Entity;
using quillon::SystemDeclaration;

namespace {

// Writes every phase hook as "<object>.<hook>".
class PhaseSystem : public quillon::BaseSystem {
protected:
    // The object's name comes first, so a test tells systems apart by the name it gave AddSystem:
    // "ten" yields "ten.PreUpdate", then "ten.Update".
    void Note(const char* hook) { Notes().push_back(GetSceneObject().Name() + "." + hook); }
    void OnSystemPreUpdate() override { Note("PreUpdate"); }
    void OnSystemUpdate() override { Note("Update"); }
    void OnSystemPostUpdate() override { Note("PostUpdate"); }
    void OnSystemPreFixedUpdate() override { Note("PreFixed"); }
    void OnSystemFixedUpdate() override { Note("Fixed"); }
    void OnSystemPostFixedUpdate() override { Note("PostFixed"); }
    void OnSystemPreLateUpdate() override { Note("PreLate"); }
    void OnSystemLateUpdate() override { Note("Late"); }
    void OnSystemPostLateUpdate() override { Note("PostLate"); }
};
class SMinus5 : public PhaseSystem {
    QUILLON_SYSTEM(SMinus5, PhaseSystem)
public:
    // A negative order runs ahead of systems that declare none; those in turn run ahead of STen
    // with its 10.
    static void Declare(SystemDeclaration& d) { d.SystemExecutionOrder(-5); }
};
// Two types with the same behaviour, because the catalogue takes one system per type and logs an
// error for a second one. Neither declares an order, so only their activation order separates
// them.
class SZero : public PhaseSystem {};
class SZeroToo : public PhaseSystem {};
class STen : public PhaseSystem {
    QUILLON_SYSTEM(STen, PhaseSystem)
public:
    static void Declare(SystemDeclaration& d) { d.SystemExecutionOrder(10).SystemTags({"ten"}); }
};

// An entity system over CA that can run a step inside its deliveries.
class ESA : public RecordingEntitySystem {
    QUILLON_SYSTEM(ESA, RecordingEntitySystem)
public:
    static void Declare(SystemDeclaration& d) { d.OnEntitiesWithComponents<CA>().SystemTags({"entities"}); }
    std::function<void(Entity&)> onRegistered;
    std::function<void(Entity&)> onUnregistered;
    // Written without the object's name, so Take("s.") leaves it out, while an unfiltered Take()
    // shows where the deliveries fall relative to this hook.
    void OnSystemPostLateUpdate() override { Notes().push_back("PostLate"); }

protected:
    void OnEntityRegistered(Entity& e) override {
        RecordingEntitySystem::OnEntityRegistered(e);
        // Runs after the note is written, so whatever the callback sets off is journalled behind
        // the delivery that caused it, as in "s.+c" followed by "s.-b".
        if (onRegistered) onRegistered(e);
    }
    void OnEntityUnregistered(Entity& e) override {
        RecordingEntitySystem::OnEntityUnregistered(e);
        if (onUnregistered) onUnregistered(e);
    }
};
class ESB : public RecordingEntitySystem {
    QUILLON_SYSTEM(ESB, RecordingEntitySystem)
public:
    static void Declare(SystemDeclaration& d) { d.OnEntitiesWithComponents<CA>().SystemTags({"entities"}); }
};

// Its OnSystemEnable waits until the test releases it.
class SSlow : public PhaseSystem {
public:
    engine::TaskCompletionSource<bool> release;
    int enables = 0;

protected:
    engine::Task<void> OnSystemEnable() override {
        ++enables;
        // The coroutine awaits its own copy, so a test can assign a new source to `release`
        // without changing what an enable already in progress waits for.
        auto gate = release;
        co_await gate;
    }
};

class SystemLoopTest : public EcsTest {
protected:
    // The notes written since the last call, keeping those that contain `fragment`.
    Journal Take(const std::string& fragment = "") {
        Journal out;
        // The empty default fragment is found in every string, so it keeps all notes. "Update"
        // picks the three update hooks only, since the late ones are noted as "PreLate", "Late"
        // and "PostLate".
        for (auto& note : Notes())
            if (note.find(fragment) != std::string::npos) out.push_back(note);
        // Notes that did not match are dropped too. A second Take with another fragment sees
        // nothing of the same frame, so a test that checks several passes needs a Step for each.
        Notes().clear();
        return out;
    }
    // Counts entries instead of asking for membership, so a system that was activated twice shows
    // up as 2.
    int ActiveCount(const quillon::BaseSystem* system) const {
        const auto& active = world->ActiveSystems();
        return static_cast<int>(std::count(active.begin(), active.end(), system));
    }
};

TEST_F(SystemLoopTest, EachPassRunsEverySystemInExecutionOrderBeforeTheNextPass) {
    // The creation order differs from the execution order on purpose: "ten" comes first here and
    // last in each pass, "minus5" the other way round.
    AddSystem<STen>("ten");
    AddSystem<SZero>("zero");
    AddSystem<SMinus5>("minus5");
    AddSystem<SZeroToo>("zeroToo");  // equal orders keep their activation order
    Take();
    Step(1, 0.02);
    EXPECT_EQ(Take("Update"),
              (Journal{"minus5.PreUpdate", "zero.PreUpdate", "zeroToo.PreUpdate", "ten.PreUpdate",
                       "minus5.Update", "zero.Update", "zeroToo.Update", "ten.Update", "minus5.PostUpdate",
                       "zero.PostUpdate", "zeroToo.PostUpdate", "ten.PostUpdate"}));
    // A step of 0.02 must give exactly one fixed pass: four systems with three hooks each make the
    // twelve notes expected below.
    Step(1, 0.02);
    EXPECT_EQ(Take("Fixed"),
              (Journal{"minus5.PreFixed", "zero.PreFixed", "zeroToo.PreFixed", "ten.PreFixed", "minus5.Fixed",
                       "zero.Fixed", "zeroToo.Fixed", "ten.Fixed", "minus5.PostFixed", "zero.PostFixed",
                       "zeroToo.PostFixed", "ten.PostFixed"}));
    Step(1, 0.02);
    EXPECT_EQ(Take("Late"),
              (Journal{"minus5.PreLate", "zero.PreLate", "zeroToo.PreLate", "ten.PreLate", "minus5.Late",
                       "zero.Late", "zeroToo.Late", "ten.Late", "minus5.PostLate", "zero.PostLate",
                       "zeroToo.PostLate", "ten.PostLate"}));
}

TEST_F(SystemLoopTest, AFrameDeliversDeparturesThenArrivalsEachLastArrivedFirst) {
    auto* system = AddSystem<ESA>("s");
    auto* a = MakeEntity<CA>("a");
    auto* b = MakeEntity<CA>("b");
    Step();
    EXPECT_EQ(Take(), (Journal{"PostLate", "s.+b", "s.+a"}));  // after every end-of-frame hook
    // With only CB these two do not concern the system, which asks for CA. They arrive through the
    // AddComponent calls below, which alternate with the Disable calls to show that departures go
    // first whatever the order of the changes.
    auto* c = MakeEntity<CB>("c");
    auto* d = MakeEntity<CB>("d");
    c->AddComponent<CA>();
    a->GetComponent<CA>()->Disable();
    d->AddComponent<CA>();
    b->GetComponent<CA>()->Disable();
    Step();
    // Removals and arrivals both follow registration order at the pass: a, b leave; c, d come.
    EXPECT_EQ(Take("s."), (Journal{"s.-b", "s.-a", "s.+d", "s.+c"}));
    EXPECT_EQ(system->AffectedEntities().Count(), 2);
}

TEST_F(SystemLoopTest, ADisabledEntityIsUnregisteredAtOnceWithItsSubscriptionsAlreadyEnded) {
    auto* system = AddSystem<ESA>("s");
    auto* a = MakeEntity<CA>("a");
    Step();
    bool ended = false;
    quillon::AddToEntityDisposable(engine::Disposable::Create([&] { ended = true; }), system, EntityOf(a));
    system->onRegistered = nullptr;
    Take();
    // There is no Step before the check: switching off the entity itself is delivered inside this
    // call, whereas disabling just its CA waits for the end of the frame.
    EntityOf(a)->SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"s.-a"}));
    EXPECT_TRUE(ended);
}

// Pooled entities come and go for hours: the subscriptions their stays made must not pile up in
// the system's lifetime once the stays are over.
TEST_F(SystemLoopTest, EndedEntitySubscriptionsDoNotPileUpInTheSystemLifetime) {
    auto* system = AddSystem<ESA>("s");
    engine::Subject<int> source;
    int ended = 0;
    // Every stay leaves two disposables behind, a subscription to `source` and a counter, so both
    // kinds have to be released when the stay ends.
    system->onRegistered = [&](Entity& e) {
        quillon::AddToEntityDisposable(source.Subscribe([](const int&) {}), system, &e);
        quillon::AddToEntityDisposable(engine::Disposable::Create([&] { ++ended; }), system, &e);
    };
    auto* a = MakeEntity<CA>("a");
    Step();
    const int cycles = 1000;
    for (int i = 0; i < cycles; ++i) {
        EntityOf(a)->SetEnabled(false);
        EntityOf(a)->SetEnabled(true);
        Step();
    }
    // The first Step starts one stay and each cycle ends one and starts another. That makes 1001
    // stays, of which 1000 are over and the last is still open.
    EXPECT_EQ(ended, cycles);
    // Kept entries would add up to about 2000 over the cycles. The 64 is an upper bound that
    // leaves room for ended entries not yet swept out, not an expected count.
    EXPECT_LE(system->LifetimeDisposables().Count(), 64u);
    // The live stay's subscriptions are still ended with the lifetime.
    system->LifetimeDisposables().Clear();
    EXPECT_EQ(ended, cycles + 1);
}

TEST_F(SystemLoopTest, AnEntityThatCameAndWentBetweenDeliveriesIsOnlyUnregistered) {
    auto* a = MakeEntity<CA>("a");
    Step();
    AddSystem<ESA>("s");  // its first delivery is due at the end of this frame
    // The entity was waiting for its arrival and leaves at once. The system is told of a departure
    // it never saw an arrival for, so an OnEntityUnregistered override must not rely on an earlier
    // OnEntityRegistered.
    EntityOf(a)->SetEnabled(false);
    Step();
    EXPECT_EQ(Take("s."), (Journal{"s.-a"}));
}

TEST_F(SystemLoopTest, EntitiesDisabledWhileWaitingForTheirArrivalDropOnlyTheirOwn) {
    std::vector<engine::SceneObject*> objects;
    for (const char* name : {"a", "b", "c", "d", "e"}) objects.push_back(MakeEntity<CA>(name));
    Step();
    AddSystem<ESA>("s");  // all five wait for its first delivery
    // Taken out in the order d, a, c, so entries vanish from the middle and the front of the
    // waiting five. Each removal must hit its own entry, which leaves b and e to arrive, last one
    // first.
    EntityOf(objects[3])->SetEnabled(false);
    EntityOf(objects[0])->SetEnabled(false);
    // Deactivating the whole object has the same immediate effect as disabling its entity.
    objects[2]->SetActive(false);
    EXPECT_EQ(Take("s."), (Journal{"s.-d", "s.-a", "s.-c"}));  // at once
    Step();
    EXPECT_EQ(Take("s."), (Journal{"s.+e", "s.+b"}));
}

TEST_F(SystemLoopTest, DisablingAStillBufferedEntityDuringADeliveryRegistersEveryOtherOnce) {
    auto* system = AddSystem<ESA>("s");
    MakeEntity<CA>("a");
    auto* b = MakeEntity<CA>("b");
    MakeEntity<CA>("c");
    // c is delivered first; it switches off b, which is still waiting to be delivered.
    system->onRegistered = [&](Entity& e) {
        // This shortens the set of waiting entities while it is being delivered. The order would
        // have been c, b, a; b must now leave without arriving, and a must be neither skipped nor
        // delivered twice.
        if (e.GetSceneObject().Name() == "c") EntityOf(b)->SetEnabled(false);
    };
    Step();
    EXPECT_EQ(Take("s."), (Journal{"s.+c", "s.-b", "s.+a"}));
}

TEST_F(SystemLoopTest, ASystemDisabledDuringItsDeparturesDeliversNothingMore) {
    auto* system = AddSystem<ESA>("s");
    auto* a = MakeEntity<CA>("a");
    auto* b = MakeEntity<CA>("b");
    auto* c = MakeEntity<CA>("c");
    Step();
    Take();
    // The first departure delivered switches the system off; the other two are stale then.
    system->onUnregistered = [&](Entity&) { system->SetEnabled(false); };
    a->GetComponent<CA>()->Disable();
    b->GetComponent<CA>()->Disable();
    c->GetComponent<CA>()->Disable();
    Step();
    EXPECT_EQ(Take("s."), (Journal{"s.-c"}));
    EXPECT_EQ(ActiveCount(system), 0);
}

TEST_F(SystemLoopTest, AComponentEnabledDuringAnUpdateArrivesAtTheEndOfThatFrame) {
    class SEnabler : public quillon::BaseSystem {
    public:
        engine::SceneObject* target = nullptr;

    protected:
        void OnSystemUpdate() override {
            if (target) target->AddComponent<CA>();
            // Cleared so that CA is added once, however many updates follow.
            target = nullptr;
        }
    };
    AddSystem<ESA>("s");
    auto* enabler = AddSystem<SEnabler>("enabler");
    enabler->target = MakeEntity<CB>("x");
    Take();
    // One step covers the whole path: the update adds CA, the late hooks run and write "PostLate",
    // and only then is x delivered.
    Step();
    EXPECT_EQ(Take(), (Journal{"PostLate", "s.+x"}));
}

TEST_F(SystemLoopTest, SwitchingASystemOnAndOffLeavesItActiveOnceOrNotAtAll) {
    auto* system = AddSystem<SZero>("zero");
    system->SetEnabled(false);
    system->SetEnabled(true);
    EXPECT_EQ(ActiveCount(system), 1);
    system->SetEnabled(false);
    EXPECT_EQ(ActiveCount(system), 0);
    Take();
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(SystemLoopTest, ASystemDisabledWhileItsEnableIsPendingStaysInactive) {
    auto* slow = AddSystem<SSlow>("slow");
    // The enable begun by AddSystem still waits on `release` here. When the wait ends on the next
    // line, the system is disabled and must be neither activated nor marked as initialised.
    slow->SetEnabled(false);
    slow->release.TrySetResult(true);
    Step();
    EXPECT_EQ(ActiveCount(slow), 0);
    EXPECT_FALSE(slow->Initialized().Value());

    // Enable, disable, enable while pending: once the wait ends it is active once.
    slow->release = engine::TaskCompletionSource<bool>();
    slow->SetEnabled(true);
    slow->SetEnabled(false);
    slow->SetEnabled(true);
    Step(3);
    Take();
    EXPECT_EQ(ActiveCount(slow), 0);  // no hooks while initialising
    slow->release.TrySetResult(true);
    // Checked without a Step: activation happens inside the TrySetResult call. A count of 1 also
    // shows that the two enables above did not enter the system twice.
    EXPECT_EQ(ActiveCount(slow), 1);
    EXPECT_TRUE(slow->Initialized().Value());
    Step();
    // One system gives PreUpdate, Update and PostUpdate in a frame; six notes would mean it was
    // listed twice.
    EXPECT_EQ(Take("Update").size(), 3u);
    slow->SetEnabled(false);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(SystemLoopTest, TagsSwitchExactlyTheirSystemsAndReenabledEntitySystemsDeliverAgain) {
    auto* ten = AddSystem<STen>("ten");
    auto* zero = AddSystem<SZero>("zero");
    auto* entities = AddSystem<ESA>("s");
    MakeEntity<CA>("a");
    Step();
    quillon::Systems::DisableSystemsWithTag("ten");
    // An unknown tag changes nothing and is not an error.
    quillon::Systems::DisableSystemsWithTag("no such tag");
    EXPECT_FALSE(ten->Enabled());
    EXPECT_TRUE(zero->Enabled());
    quillon::Systems::DisableSystemsWithTag("entities");
    EXPECT_FALSE(entities->Enabled());
    Take();
    Step();
    EXPECT_TRUE(Take("s.").empty());  // no unregistrations on disable
    quillon::Systems::EnableAllRegisteredSystems();
    EXPECT_TRUE(ten->Enabled());
    Step();
    // The entity never left the world, yet it arrives again: a re-enabled system gets the present
    // entities anew, without having had departures for them when it was disabled.
    EXPECT_EQ(Take("s."), (Journal{"s.+a"}));
}

TEST_F(SystemLoopTest, ASecondSystemOfATypeIsRefusedByTheCatalogueButStillRuns) {
    engine::LogCapture log;
    auto* first = AddSystem<SZero>("first");
    auto* second = AddSystem<SZero>("second");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SystemsContainer]: Couldn't add system to catalog "));
    EXPECT_TRUE(log.Contains("SZero -> second! Another instance of this system is already added."));
    EXPECT_EQ(ActiveCount(second), 1);
    EXPECT_TRUE(world->CheckIfSystemCataloged(typeid(SZero)));
    engine::SceneObject::DestroyImmediate(&second->GetSceneObject());
    // The catalogue entry goes by type, so destroying the second instance removes it even though
    // the first one is still active. Being catalogued and being active are separate states.
    EXPECT_FALSE(world->CheckIfSystemCataloged(typeid(SZero)));
    EXPECT_EQ(ActiveCount(first), 1);
}

// `inner` is taken by value so that it lives in the coroutine while it is awaited. `doneFrame` is
// a reference, so the caller's variable must outlive the task; it keeps its -1 until the wait is
// over.
engine::Task<void> Record(engine::Task<void> inner, int& doneFrame) {
    co_await std::move(inner);
    doneFrame = static_cast<int>(engine::Time::FrameCount());
}

TEST_F(SystemLoopTest, AwaitingAllSystemsWithNoneWaitsOneFrame) {
    int done = -1;
    engine.Tasks().Start(Record(quillon::Systems::AllSystemsInitialization(), done));
    EXPECT_EQ(done, -1);
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(SystemLoopTest, AwaitingAllSystemsEndsWhenTheLastInitialises) {
    auto* a = AddSystem<SSlow>("a");
    auto* b = AddSystem<SSlow>("b2");
    AddSystem<SZero>("zero");
    int done = -1;
    engine.Tasks().Start(Record(quillon::Systems::AllSystemsInitialization(), done));
    Step(2);
    // The system added later is released first, so the wait cannot end merely because the newest
    // one is ready; `a` still holds it back.
    b->release.TrySetResult(true);
    Step(2);
    EXPECT_EQ(done, -1);
    a->release.TrySetResult(true);
    // Four steps have run, and the wait ends within the release itself, so the frame recorded is 4
    // and not 5.
    EXPECT_EQ(done, 4);
}

TEST_F(SystemLoopTest, AwaitingAnUncataloguedTypeLogsOnceAfterAFrame) {
    engine::LogCapture log;
    int done = -1;
    engine.Tasks().Start(Record(quillon::Systems::SystemInitialization<STen>(), done));
    // Nothing is logged until a frame has passed. The wait then ends normally instead of hanging,
    // which is why `done` is set as well.
    EXPECT_EQ(log.Count("is not cataloged."), 0);
    Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log.Count("STen is not cataloged."), 1);
}

TEST_F(SystemLoopTest, ASystemThatNeverInitialisesIsLoggedAfterThirtySecondsAndTheBootGoesOn) {
    engine::LogCapture log;
    auto* stuck = AddSystem<SSlow>("stuck");
    auto* later = AddSystem<SSlow>("later");
    later->release.TrySetResult(true);
    int done = -1;
    engine.Tasks().Start(Record(quillon::Systems::AllSystemsInitialization(), done));
    // 290 steps of 0.1 s make 29 s, just short of the limit; the 11 further steps below bring it
    // to 30.1 s.
    Step(29 * 10, 0.1);
    EXPECT_EQ(done, -1);
    EXPECT_FALSE(log.Contains("timed out"));
    Step(11, 0.1);
    EXPECT_NE(done, -1);
    EXPECT_EQ(log.Count("[SystemsContainer]: Awaiting for "), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SSlow System initialization timed out!"));
    // The timeout only releases those who wait; the system itself still counts as not initialised.
    EXPECT_FALSE(stuck->Initialized().Value());
}

TEST_F(SystemLoopTest, TheDisposableExtensionNamesTheMissingArgument) {
    auto* system = AddSystem<ESA>("s");
    auto* a = MakeEntity<CA>("a");
    auto handle = engine::Disposable::Create([] {});
    const std::size_t held = system->LifetimeDisposables().Count();
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            // Copied into a string because the text belongs to the exception, which is gone once
            // the handler is left.
            return std::string(e.what());
        }
        // An empty result means that nothing was thrown, which matches none of the names expected
        // below.
        return std::string();
    };
    EXPECT_EQ(message([&] { quillon::AddToEntityDisposable(engine::DisposablePtr{}, system, EntityOf(a)); }),
              "disposable");
    EXPECT_EQ(message([&] { quillon::AddToEntityDisposable(handle, nullptr, EntityOf(a)); }), "system");
    EXPECT_EQ(message([&] { quillon::AddToEntityDisposable(handle, system, nullptr); }), "entity");
    // A refused call must leave nothing behind in the system's lifetime, so the arguments have to
    // be checked before anything is added.
    EXPECT_EQ(system->LifetimeDisposables().Count(), held);
}

}  // namespace
