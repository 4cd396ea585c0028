// Operations run by exact class, with and without arguments, and the registry's lifetime.
#include <optional>
#include <vector>

#include "framework/core/managers/Operations.h"
#include "support/EngineFixture.h"

namespace operations_test {

using engine::LogCapture;
using engine::LogLevel;
using engine::SceneObject;
using engine::Task;
using quillon::OperationBase;
using quillon::Operations;

// Operations are created by AddComponent, which gets no arguments here, so they reach the running
// test's journal through this pointer. It is set only while a fixture exists, and their bodies use
// it without a null check.
std::vector<std::string>* journal = nullptr;

class Preload : public OperationBase<> {
public:
    Task<void> Run() override {
        journal->push_back("Preload.Run");
        co_return;
    }
};
class Finish : public OperationBase<bool> {
public:
    Task<void> Run(bool won) override {
        journal->push_back(won ? "Finish(true)" : "Finish(false)");
        co_return;
    }
};
// Inherits a working Run, so a lookup that accepted base or derived classes would leave a journal
// entry and give itself away.
class PreloadChild : public Preload {};

class OperationsTest : public testing_support::EngineTest {
protected:
    // The journal belongs to the base fixture, which is built before this body runs and destroyed
    // after the destructor below has cleared the pointer.
    OperationsTest() { journal = &j; }
    ~OperationsTest() override { journal = nullptr; }
    // Operations first on the object, then the registry, as a scene would lay them out.
    SceneObject* Holder() {
        auto* o = SceneObject::Create("ops");
        o->SetActive(false);
        o->AddComponent<Preload>();
        o->AddComponent<Finish>();
        o->AddComponent<Operations>();
        o->SetActive(true);
        return o;
    }
    // These operations never suspend, so a started task is finished when this returns and the
    // tests can check the journal without a frame.
    void Run(Task<void> task) { engine.Tasks().Start(std::move(task)); }
    LogCapture log;
};

TEST_F(OperationsTest, RunsTheRegisteredOperationOfTheExactClass) {
    Holder();
    Run(Operations::Run<Preload>());
    Run(Operations::Run<Finish>(true));
    Run(Operations::Run<Finish>(false));
    EXPECT_EQ(j, (testing_support::Journal{"Preload.Run", "Finish(true)", "Finish(false)"}));
}

TEST_F(OperationsTest, AWrongOrMissingArgumentLogsAndSkipsTheTypedBody) {
    Holder();
    // An int would convert to bool in an ordinary call, but the argument has to be of the exact
    // type. A null pointer and a missing argument are refused the same way, giving three log lines
    // in all.
    Run(Operations::Run<Finish>(1));
    Run(Operations::Run<Finish>(nullptr));
    Run(Operations::Run<Finish>());
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(log.Count("[Operations]: operation operations_test::Finish called with incorrect arguments"),
              3);
}

TEST_F(OperationsTest, AnUntypedOperationRunWithArgumentsDoesNothing) {
    Holder();
    // Surplus arguments are treated differently from wrong ones: the body is skipped and no error
    // is logged.
    Run(Operations::Run<Preload>(5));
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "[Operations]"));
}

TEST_F(OperationsTest, UnregisteredClassesLogAndComplete) {
    Holder();
    auto* other = SceneObject::Create("elsewhere");
    other->AddComponent<PreloadChild>();  // not on the registry's object
    bool done = false;
    // The flag shows that awaiting an unregistered operation returns to the caller instead of
    // hanging or throwing.
    Run([](bool& d) -> Task<void> {
        co_await Operations::Run<PreloadChild>();
        d = true;
    }(done));
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Operations]: operations_test::PreloadChild operation is not registered"));
    EXPECT_TRUE(j.empty());
}

TEST_F(OperationsTest, ASecondOperationOfAClassEndsTheRegistration) {
    auto* o = SceneObject::Create("ops");
    o->SetActive(false);
    o->AddComponent<Preload>();
    // The duplicate sits before Finish on purpose: registration follows component order and stops
    // here, so Finish is left out although it is unique.
    o->AddComponent<Preload>();
    o->AddComponent<Finish>();
    o->AddComponent<Operations>();
    o->SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "operations_test::Preload"));
    Run(Operations::Run<Finish>(true));
    EXPECT_TRUE(log.Contains("[Operations]: operations_test::Finish operation is not registered"));
}

TEST_F(OperationsTest, AReloadedRegistryReplacesOperationsOfADestroyedObject) {
    SceneObject::DestroyImmediate(Holder());
    Run(Operations::Run<Preload>());
    EXPECT_TRUE(log.Contains("[Operations]: operations_test::Preload operation is not registered"));
    // Drops the expected "not registered" error, which would otherwise fail the final check that
    // the reloaded registry logs none.
    log.Clear();
    Holder();
    Run(Operations::Run<Preload>());
    EXPECT_EQ(j, (testing_support::Journal{"Preload.Run"}));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "[Operations]"));
}

}  // namespace operations_test
