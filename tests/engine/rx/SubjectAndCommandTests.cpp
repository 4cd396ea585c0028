/*
 * Checks how subjects and commands deliver: to the subscribers present at the time, in the order
 * they subscribed, with no stored value for latecomers. A subject can also complete, which ends it
 * for good. The middle cases change the subscriber list, send again or destroy the subject from
 * inside a callback. The last ones make callbacks throw and expect a log entry while the other
 * subscribers are still served.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace engine {
namespace {

TEST(ReactiveCommand, DeliversEachExecutionToCurrentSubscribersOnly) {
    ReactiveCommand<int> command;
    std::vector<int> early, late;
    auto a = command.Subscribe([&](const int& v) { early.push_back(v); });
    command.Execute(1);
    auto b = command.Subscribe([&](const int& v) { late.push_back(v); });
    command.Execute(2);
    command.Execute(2);
    EXPECT_EQ(early, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(late, (std::vector<int>{2, 2}));  // no current value, and equal payloads all count
}

TEST(ReactiveCommand, WithoutPayloadTakesCallbacksWithOrWithoutArgument) {
    ReactiveCommand<> clicked;
    int bare = 0, unit = 0;
    auto a = clicked.Subscribe([&] { ++bare; });
    // A command without payload delivers a Unit; a callback may take it or, like the one above,
    // leave the argument out.
    auto b = clicked.Subscribe([&](const Unit&) { ++unit; });
    clicked.Execute();
    clicked.Execute();
    EXPECT_EQ(bare, 2);
    EXPECT_EQ(unit, 2);
}

TEST(Subject, CompletionReachesSubscribersOnceAndEndsTheStream) {
    Subject<int> subject;
    int values = 0, completions = 0;
    auto sub = subject.Subscribe([&](const int&) { ++values; }, [&] { ++completions; });
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnCompleted();
    // Sent after completion, so it reaches nobody and values stays 1.
    subject.OnNext(2);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(subject.ObserverCount(), 0u);

    int lateCompletions = 0;
    // Subscribing to a completed subject reports completion at once, so a latecomer does not wait
    // for an end that has passed.
    auto late = subject.Subscribe([&](const int&) { ++values; }, [&] { ++lateCompletions; });
    EXPECT_EQ(lateCompletions, 1);
}

// Changes to the list during a delivery: the delivery under way keeps to the subscribers it
// started with, minus those disposed along the way.
struct DeliveryCase {
    const char* name;
    bool subscribeDuring;
    bool disposeLaterDuring;
    bool disposeSelfDuring;
    // GoogleTest finds this function by its name and prints the case name instead of the struct's
    // raw bytes.
    friend void PrintTo(const DeliveryCase& c, std::ostream* os) { *os << c.name; }
};

class DuringDelivery : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(DuringDelivery, ListChangesApplyFromTheNextDelivery) {
    const auto& c = GetParam();
    Subject<int> subject;
    std::vector<std::string> log;
    // Declared before the subscriptions because the first callback assigns or disposes them by
    // reference.
    DisposablePtr first, last, added;
    first = subject.Subscribe([&](const int& v) {
        log.push_back("first" + std::to_string(v));
        // The list changes during the first value only, so the second shows what the change left
        // behind.
        if (v != 1) return;
        if (c.subscribeDuring)
            added = subject.Subscribe([&](const int& w) { log.push_back("added" + std::to_string(w)); });
        if (c.disposeLaterDuring) last->Dispose();
        if (c.disposeSelfDuring) first->Dispose();
    });
    last = subject.Subscribe([&](const int& v) { log.push_back("last" + std::to_string(v)); });

    subject.OnNext(1);
    subject.OnNext(2);

    // Built in subscription order, the added one last. With all three flags set, last is gone
    // before its turn and first hears nothing more, which leaves "first1", "added2".
    std::vector<std::string> expected{"first1"};
    if (!c.disposeLaterDuring) expected.push_back("last1");
    if (!c.disposeSelfDuring) expected.push_back("first2");
    if (!c.disposeLaterDuring) expected.push_back("last2");
    if (c.subscribeDuring) expected.push_back("added2");
    EXPECT_EQ(log, expected);
}

// The generated names become part of the test names, so they must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DuringDelivery,
                         ::testing::Values(DeliveryCase{"Subscribe", true, false, false},
                                           DeliveryCase{"DisposeLater", false, true, false},
                                           DeliveryCase{"DisposeSelf", false, false, true},
                                           DeliveryCase{"All", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Subject, ReentrantOnNextIsDeliveredInFullInsideTheOuterOne) {
    Subject<int> subject;
    std::vector<int> seen;
    // On 1 the first subscriber records it and sends 2, which goes to both (2, then 20) before the
    // outer delivery resumes with 10. The second subscriber therefore sees 2 before 1.
    auto a = subject.Subscribe([&](const int& v) {
        seen.push_back(v);
        if (v == 1) subject.OnNext(2);
    });
    auto b = subject.Subscribe([&](const int& v) { seen.push_back(10 * v); });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 10}));
}

TEST(Subject, DestroyedDuringDeliveryIsSafe) {
    auto subject = std::make_unique<Subject<int>>();
    int after = 0;
    // Frees the subject while its OnNext is still running. The second subscriber must be served
    // all the same, and both handles are disposed later with the subject gone.
    auto a = subject->Subscribe([&](const int&) { subject.reset(); });
    auto b = subject->Subscribe([&](const int&) { ++after; });
    subject->OnNext(1);
    EXPECT_EQ(after, 1);
    a->Dispose();
    b->Dispose();
}

// The frame loop must never see a subscriber's exception: it is logged and the rest are served.
class ThrowingSubscriber : public ::testing::Test {
protected:
    // Kept in SetUp and TearDown so that stderr logging comes back even when an ASSERT ends a test
    // early.
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }
    LogCapture log;
};

TEST_F(ThrowingSubscriber, IsLoggedAndOthersStillServed) {
    ReactiveCommand<int> command;
    std::vector<int> before, after;
    auto a = command.Subscribe([&](const int& v) { before.push_back(v); });
    // The 1 raises a std::exception whose text can be logged. The 2 raises a plain int, which has
    // no text and must be logged as "unknown exception".
    auto bad = command.Subscribe([](const int& v) {
        if (v == 1) throw std::runtime_error("bad subscriber");
        throw 42;
    });
    auto b = command.Subscribe([&](const int& v) { after.push_back(v); });
    EXPECT_NO_THROW(command.Execute(1));
    EXPECT_NO_THROW(command.Execute(2));
    EXPECT_EQ(before, (std::vector<int>{1, 2}));
    EXPECT_EQ(after, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad subscriber"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown exception"));
}

TEST_F(ThrowingSubscriber, OnPropertyHandOverAndCompletionIsLogged) {
    ReactiveProperty<int> value(1);
    DisposablePtr sub;
    // The throw happens during the hand-over inside Subscribe, which still has to return a usable
    // handle.
    EXPECT_NO_THROW(sub = value.Subscribe([](const int&) { throw std::runtime_error("hand-over"); }));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hand-over"));

    Subject<int> subject;
    auto s = subject.Subscribe([](const int&) {}, [] { throw std::runtime_error("on completion"); });
    EXPECT_NO_THROW(subject.OnCompleted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "on completion"));
}

}  // namespace
}  // namespace engine
