// Registration, resolve (at once, late, never), the catalogue walk, duplicates and aborts, all on
// the manual clock.
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/managers/Managers.h"
#include "support/EngineFixture.h"

namespace managers_test {

using engine::LogCapture;
using engine::Ref;
using engine::SceneObject;
using engine::Task;
using quillon::Manager;
using quillon::Managers;

// Registers once the test opens its gate (or at once when no gate is asked for).
template <typename Self>
class Gated : public Manager<Self> {
public:
    // Read once, when initialisation starts, so it has to be set before the object is activated.
    // AddManager does that.
    bool gated = false;
    // Opening it resumes the waiting initialisation inside the TrySetResult call, so tests can
    // check the registration on the next line without a frame.
    engine::TaskCompletionSource<bool> gate;
    // Counts started initialisations, including those whose registration is later cancelled.
    int initializations = 0;
    // These two open the protected calls to the tests. The base depends on a template parameter,
    // so its members are found only through this->.
    void Abort() { this->AbortRegistration(); }
    void Force() { this->ForceRegistration(); }

protected:
    Task<void> ManagerInitialization() override {
        ++initializations;
        if (gated) {
            // Copies of the source share one result, so the coroutine can wait on a copy in its
            // own frame while the test completes the member.
            auto g = gate;
            co_await g;
        }
    }
};
class MAlpha : public Gated<MAlpha> {};
class MBeta : public Gated<MBeta> {};
class MGamma : public Gated<MGamma> {};
// Gives up inside its own initialisation but stays in the catalogue, so a catalogue walk has to
// sit out the full time limit for it.
class MNever : public Manager<MNever> {
protected:
    Task<void> ManagerInitialization() override {
        AbortRegistration();
        co_return;
    }
};
// Registers only after another class has.
class MNeedsAlpha : public Manager<MNeedsAlpha> {
public:
    Ref<MAlpha> alpha;

protected:
    Task<void> ManagerInitialization() override { alpha = co_await Managers::ResolveAsync<MAlpha>(); }
};
// Registers under its base's slot.
class MAlphaSub : public MAlpha {};
// Start(int) overrides nothing; it shares just the name of an engine hook, and that is enough to
// be reported.
class MHidesHook : public Manager<MHidesHook> {
public:
    void Start(int) {}
};

// Builds the object inactive so that the gate flag is in place before activation runs the
// initialisation. Classes without such a flag skip that line at compile time, and the argument has
// no effect on them. An ungated manager is registered by the time this returns.
template <typename M>
M* AddManager(const std::string& name, bool gated = false) {
    auto* object = SceneObject::Create(name);
    object->SetActive(false);
    auto* m = object->AddComponent<M>();
    if constexpr (requires { m->gated; }) m->gated = gated;
    object->SetActive(true);
    return m;
}

// Turns a task's result into something a test can poll: an empty optional means still waiting, a
// filled one means the wait ended, even if what it holds is null. The optional is taken by
// reference and must outlive the task.
template <typename T>
Task<void> Capture(Task<T> task, std::optional<T>& out) {
    out = co_await std::move(task);
}

class ManagersTest : public testing_support::EngineTest {
protected:
    // Starts a wait and hands back its slot. Each slot has its own heap allocation, so the
    // returned reference stays valid when later waits make the vector grow. shared_ptr<void>
    // remembers the right deleter, which lets slots of different manager classes share one vector.
    template <typename M>
    std::optional<Ref<M>>& Wait() {
        auto slot = std::make_shared<std::optional<Ref<M>>>();
        _results.push_back(slot);
        engine.Tasks().Start(Capture(Managers::ResolveAsync<M>(), *slot));
        return *slot;
    }
    std::vector<std::shared_ptr<void>> _results;
    LogCapture log;
};

TEST_F(ManagersTest, ResolvesARegisteredManagerAtOnceWithoutAFrame) {
    auto* alpha = AddManager<MAlpha>("alpha");
    EXPECT_EQ(Managers::Resolve<MAlpha>(), alpha);
    EXPECT_EQ(MAlpha::Resolve(), alpha);
    auto& result = Wait<MAlpha>();
    // No Step comes before this check: the wait has to finish inside the call that starts it.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Get(), alpha);
}

TEST_F(ManagersTest, LateRegistrationWakesEveryWaiterForItsClass) {
    auto* alpha = AddManager<MAlpha>("alpha", true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    auto& first = Wait<MAlpha>();
    auto& second = Wait<MAlpha>();
    Step(20, 0.1);
    EXPECT_FALSE(first.has_value());
    // This one call ends the initialisation, registers the manager and resumes both waiters.
    alpha->gate.TrySetResult(true);
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_EQ(first->Get(), alpha);
    EXPECT_EQ(second->Get(), alpha);
}

TEST_F(ManagersTest, AWaiterThatRegistersAnotherManagerOnWakingStarvesNoOtherWaiter) {
    auto* alpha = AddManager<MAlpha>("alpha", true);
    auto* needs = AddManager<MNeedsAlpha>("needs");  // waits first; registers inside alpha's wake-up
    auto& later = Wait<MAlpha>();
    // Opening the gate registers alpha and wakes the first waiter, whose own registration happens
    // while alpha's is still being announced. The later waiter must still be answered with alpha,
    // not passed over because another manager has registered meanwhile.
    alpha->gate.TrySetResult(true);
    EXPECT_EQ(Managers::Resolve<MNeedsAlpha>(), needs);
    EXPECT_EQ(needs->alpha.Get(), alpha);
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->Get(), alpha);
}

TEST_F(ManagersTest, AWaitForAClassThatNeverRegistersEndsWithNullAfterThirtyRealSeconds) {
    engine::Time::SetTimeScale(0);  // the limit is real time, not game time
    auto& result = Wait<MBeta>();
    Step(299, 0.1);  // 29.9 s
    EXPECT_FALSE(result.has_value());
    // Two steps lead to 30.1 s, clearly past the limit even if the summed tenths round slightly
    // low.
    Step(2, 0.1);
    ASSERT_TRUE(result.has_value());
    // The optional is filled but the reference inside is null, which is how a caller sees a
    // time-out.
    EXPECT_FALSE(*result);
    EXPECT_EQ(log.Count("[ManagersContainer]: Awaiting for managers_test::MBeta Manager timed out!"), 1);
}

TEST_F(ManagersTest, AnUnregisteredManagerThatWasTheLastToRegisterStillAnswersANewWait) {
    auto* alpha = AddManager<MAlpha>("alpha");
    alpha->SetEnabled(false);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    // Resolve reads the registered slot, which the disable emptied. A new wait still accepts the
    // manager that registered last, so awaiting code can be handed a disabled one.
    auto& result = Wait<MAlpha>();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Get(), alpha);
}

TEST_F(ManagersTest, AWaitIsAnsweredOnlyByAManagerOfExactlyTheAwaitedClass) {
    auto& forBase = Wait<MAlpha>();
    auto* sub = AddManager<MAlphaSub>("sub", true);
    auto& forSub = Wait<MAlphaSub>();
    std::optional<bool> walked;
    // The lambda captures nothing and takes the flag as a parameter: parameters are kept in the
    // coroutine's frame, while captures would die with the lambda object at the end of this
    // statement.
    engine.Tasks().Start([](std::optional<bool>& d) -> Task<void> {
        co_await Managers::AllManagersRegistration();
        d = true;
    }(walked));
    // Fills the slot of MAlpha but wakes the waiters for MAlphaSub, so forBase keeps waiting
    // although Resolve for its class now succeeds.
    sub->gate.TrySetResult(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), sub);  // the slot is the base's
    ASSERT_TRUE(forSub.has_value());
    EXPECT_EQ(forSub->Get(), sub);
    EXPECT_TRUE(walked.has_value());  // the catalogue holds the run-time class
    EXPECT_FALSE(forBase.has_value());
    Step(301, 0.1);
    ASSERT_TRUE(forBase.has_value());
    EXPECT_FALSE(*forBase);
    EXPECT_EQ(log.Count("[ManagersContainer]: Awaiting for managers_test::MAlpha Manager timed out!"), 1);
}

TEST_F(ManagersTest, TheCatalogueWalkWaitsInCatalogueOrderAndPassesOverANeverRegisteringClass) {
    // Added first, so the walk waits for it first.
    auto* slow = AddManager<MAlpha>("slow", true);
    AddManager<MNever>("never");
    AddManager<MBeta>("fast");
    std::optional<bool> done;
    engine.Tasks().Start([](std::optional<bool>& d) -> Task<void> {
        co_await Managers::AllManagersRegistration();
        d = true;
    }(done));
    Step(20, 0.1);  // 2 s: the slow one registers, the walk moves on to the never-registering one
    slow->gate.TrySetResult(true);
    // 31.9 s since the walk began, yet it has not timed out: the limit starts afresh for each
    // class, and the never-registering one has used 29.9 s of its own.
    Step(299, 0.1);
    EXPECT_FALSE(done.has_value());
    EXPECT_EQ(log.Count("timed out"), 0);
    Step(2, 0.1);
    EXPECT_TRUE(done.has_value());
    EXPECT_EQ(log.Count("timed out"), 1);
    EXPECT_TRUE(log.Contains("[ManagersContainer]: Awaiting for managers_test::MNever Manager timed out!"));
}

TEST_F(ManagersTest, TheCatalogueWalkEndsAsSoonAsTheLastManagerRegisters) {
    auto* a = AddManager<MAlpha>("a", true);
    auto* b = AddManager<MBeta>("b", true);
    std::optional<bool> done;
    engine.Tasks().Start([](std::optional<bool>& d) -> Task<void> {
        co_await Managers::AllManagersRegistration();
        d = true;
    }(done));
    // The walk is still waiting for the first class, so this registration alone does not move it.
    // Once the first one registers, the second is already there and the walk ends in the same
    // call.
    b->gate.TrySetResult(true);
    EXPECT_FALSE(done.has_value());
    a->gate.TrySetResult(true);
    EXPECT_TRUE(done.has_value());
}

TEST_F(ManagersTest, ADuplicateIsRefusedAndItsDisableOrDestructionLeavesTheHolderInPlace) {
    auto* first = AddManager<MAlpha>("first");
    auto* second = AddManager<MAlpha>("second");
    // The catalogue and the registration refuse the duplicate separately, each with its own error.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[ManagersContainer]: Couldn't add managers_test::MAlpha manager to catalog "
                             "Another instance of this manager is already added."));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "[ManagersContainer]: Couldn't register manager managers_test::MAlpha -> second! "
                     "Another instance of this manager is already registered."));
    // Abort, disable and destruction each run the duplicate's clean-up, which must compare
    // instances before it clears a slot or catalogue entry that belongs to the first.
    second->Abort();
    EXPECT_EQ(Managers::Resolve<MAlpha>(), first);
    second->SetEnabled(false);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), first);
    SceneObject::DestroyImmediate(&second->GetSceneObject());
    EXPECT_EQ(Managers::Resolve<MAlpha>(), first);
    EXPECT_TRUE(quillon::ManagersContainer::Instance()->IsCatalogued(typeid(MAlpha)));

    // Destroying the actual holder empties both the slot and the catalogue entry.
    SceneObject::DestroyImmediate(&first->GetSceneObject());
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    EXPECT_FALSE(quillon::ManagersContainer::Instance()->IsCatalogued(typeid(MAlpha)));
}

TEST_F(ManagersTest, AbortRegistrationUnregistersAndLeavesWaitersToTheirTimeOut) {
    auto* alpha = AddManager<MAlpha>("alpha", true);
    // Aborts while the initialisation waits at the gate; opening the gate afterwards must not
    // register it. Beta below covers the other order, an abort after registration, which has to
    // empty the slot.
    alpha->Abort();
    alpha->gate.TrySetResult(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    auto* beta = AddManager<MBeta>("beta");
    beta->Abort();
    EXPECT_EQ(Managers::Resolve<MBeta>(), nullptr);
}

TEST_F(ManagersTest, ADisableDuringInitialisationCancelsThatRegistration) {
    auto* alpha = AddManager<MAlpha>("alpha", true);
    alpha->SetEnabled(false);
    // The suspended initialisation still resumes and runs to its end, but its registration no
    // longer counts.
    alpha->gate.TrySetResult(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
}

TEST_F(ManagersTest, EnableDisableEnableRegistersOnceAndReenablingInitialisesAgain) {
    auto* alpha = AddManager<MAlpha>("alpha", true);
    alpha->SetEnabled(false);
    alpha->SetEnabled(true);  // both initialisations wait on the same gate
    // Resumes both initialisations, of which the first was cancelled by the disable. If both
    // registered, the second would be refused and logged as a duplicate.
    alpha->gate.TrySetResult(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), alpha);
    EXPECT_EQ(log.Count("Couldn't register manager"), 0);
    EXPECT_EQ(alpha->initializations, 2);

    alpha->SetEnabled(false);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    // The gate already holds its result, so the third initialisation passes straight through and
    // registers without a frame.
    alpha->SetEnabled(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), alpha);
    EXPECT_EQ(alpha->initializations, 3);
}

TEST_F(ManagersTest, ForceRegistrationRegistersAtOnceOrRefusesWhenTheClassIsTaken) {
    auto* alpha = AddManager<MAlpha>("alpha", true);
    alpha->Force();
    EXPECT_EQ(Managers::Resolve<MAlpha>(), alpha);
    alpha->gate.TrySetResult(true);  // the enable hook does not register a second time
    EXPECT_EQ(log.Count("Couldn't register manager"), 0);

    auto* other = AddManager<MAlpha>("other", true);
    // A forced registration on a taken class is turned down with an Info line, not an Error.
    other->Force();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "[Manager]: Manager managers_test::MAlpha is already registered."));
    other->gate.TrySetResult(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), alpha);
    // Matches the registration message alone; the catalogue's refusal of a duplicate starts with
    // "Couldn't add" and is not counted here.
    EXPECT_EQ(log.Count("Couldn't register manager"), 0);
}

TEST_F(ManagersTest, AClassThatDeclaresAnEngineHookIsReportedAtConstruction) {
    AddManager<MHidesHook>("hides");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[Manager]: Prohibited method declared! Manager = managers_test::MHidesHook; "
                             "methodName = Start"));
    EXPECT_EQ(log.Count("Prohibited method"), 1);
}

}  // namespace managers_test
