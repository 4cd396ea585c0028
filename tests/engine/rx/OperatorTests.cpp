/*
 * Checks how stream operators behave when chained on a subject, a command, a property or a
 * hand-written source. A value passes through the operators in the order they are written and ends
 * in a callback that records it. Many cases also read ObserverCount, because a chain must let go
 * of its source once First has its value or the subscription is disposed, which can happen while
 * Subscribe is still running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace engine {
namespace {

TEST(Operators, WhereSelectSkipChain) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Of 1 to 8, Where passes 2, 4, 6 and 8, and Skip drops the 2 as the first value to reach it.
    // With Skip ahead of Where, the 1 would be dropped instead and "#2" would arrive too.
    auto sub = subject.AsObservable()
                   .Where([](const int& v) { return v % 2 == 0; })
                   .Skip(1)
                   .Select([](const int& v) { return "#" + std::to_string(v); })
                   .Subscribe([&](const std::string& s) { seen.push_back(s); });
    for (int v = 1; v <= 8; ++v) subject.OnNext(v);
    EXPECT_EQ(seen, (std::vector<std::string>{"#4", "#6", "#8"}));

    sub->Dispose();
    subject.OnNext(10);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Operators, SkipCountsPerSubscription) {
    Subject<int> subject;
    // The observable holds no count of its own; each Subscribe starts one. The first subscriber
    // drops 1 and 2, while the second, joining after 1, drops 2 and 3 and sees just 4.
    auto skipped = subject.AsObservable().Skip(2);
    std::vector<int> a, b;
    auto first = skipped.Subscribe([&](const int& v) { a.push_back(v); });
    subject.OnNext(1);
    auto second = skipped.Subscribe([&](const int& v) { b.push_back(v); });
    for (int v = 2; v <= 4; ++v) subject.OnNext(v);
    EXPECT_EQ(a, (std::vector<int>{3, 4}));
    EXPECT_EQ(b, (std::vector<int>{4}));
}

TEST(Operators, SkipOneOnAPropertyLeavesOnlyChanges) {
    ReactiveProperty<int> value(5);
    std::vector<int> seen;
    // The property hands over 5 during Subscribe, and that uses up the one skip.
    auto sub = value.AsObservable().Skip(1).Subscribe([&](const int& v) { seen.push_back(v); });
    value = 6;
    EXPECT_EQ(seen, std::vector<int>{6});
}

TEST(Operators, FirstDeliversOnceCompletesAndLetsGoOfTheSource) {
    ReactiveCommand<int> command;
    std::vector<int> seen;
    int completions = 0;
    auto sub = command.AsObservable().First().Subscribe([&](const int& v) { seen.push_back(v); },
                                                        [&] { ++completions; });
    EXPECT_EQ(command.ObserverCount(), 1u);
    command.Execute(1);
    // Finds no observer any more, since First let go of the command after the 1.
    command.Execute(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(command.ObserverCount(), 0u);
    sub->Dispose();
}

// The registration waits: the first value that passes the filter, taken from a reactive value that
// may already hold it.
TEST(Operators, WhereFirstOnAPropertyTakesTheHandOverWhenItMatches) {
    ReactiveProperty<int> registered(3);
    std::vector<int> seen;
    // The 3 arrives inside Subscribe, before sub is assigned, so First has to end the chain
    // without the caller's handle.
    auto sub = registered.AsObservable()
                   .Where([](const int& v) { return v == 3; })
                   .First()
                   .Subscribe([&](const int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>{3});
    EXPECT_EQ(registered.ObserverCount(), 0u);  // let go during the subscription itself
    // Going to 4 and back to 3 is a real change, so a chain still attached would record a second
    // 3.
    registered = 4;
    registered = 3;
    EXPECT_EQ(seen, std::vector<int>{3});
}

TEST(Operators, WhereFirstOnAPropertyWaitsForAMatchingChange) {
    ReactiveProperty<int> registered(0);
    std::vector<int> seen;
    auto sub = registered.AsObservable()
                   .Where([](const int& v) { return v > 1; })
                   .First()
                   .Subscribe([&](const int& v) { seen.push_back(v); });
    // Fails the filter and must not use up First; the 2 is taken, and the 3 then finds nobody
    // listening.
    registered = 1;
    EXPECT_TRUE(seen.empty());
    registered = 2;
    registered = 3;
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(registered.ObserverCount(), 0u);
}

TEST(Operators, FirstDisposedBeforeAValueDeliversNothing) {
    ReactiveCommand<> signal;
    int calls = 0, completions = 0;
    auto sub = signal.AsObservable().First().Subscribe([&] { ++calls; }, [&] { ++completions; });
    // Disposal is not completion, so neither callback may run afterwards.
    sub->Dispose();
    signal.Execute();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(signal.ObserverCount(), 0u);
}

TEST(Operators, FirstDisposedInsideItsValueCallbackIsNotCompleted) {
    Subject<int> subject;
    int completions = 0;
    // Declared ahead of the subscription so that the callback can reach its own handle. Completion
    // would normally follow the value; disposing inside the value callback has to suppress it.
    DisposablePtr sub;
    sub =
        subject.AsObservable().First().Subscribe([&](const int&) { sub->Dispose(); }, [&] { ++completions; });
    subject.OnNext(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Operators, FirstOfACompletedSourceCompletesWithoutValue) {
    Subject<int> subject;
    int values = 0, completions = 0;
    auto sub =
        subject.AsObservable().First().Subscribe([&](const int&) { ++values; }, [&] { ++completions; });
    subject.OnCompleted();
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 1);
}

TEST(Operators, DefaultObservableNeverDelivers) {
    Observable<int> never;
    int calls = 0;
    auto sub = never.Where([](const int&) { return true; }).Subscribe([&](const int&) { ++calls; });
    // Even without a source the caller gets a real handle, so it can dispose without a null check.
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(calls, 0);
}

// A hand-written source, the way frame-driven streams are built on the loop.
TEST(Operators, HandWrittenSourceComposesWithOperators) {
    auto ticks = std::make_shared<std::vector<Observer<int>>>();
    // The subscribe function stores the observer and returns the handle that ends the stream. When
    // First has its value, that handle is disposed and empties ticks.
    Observable<int> source([ticks](Observer<int> o) {
        ticks->push_back(std::move(o));
        return Disposable::Create([ticks] { ticks->clear(); });
    });
    std::vector<int> seen;
    auto sub = source.Select([](const int& v) { return v * 2; }).First().Subscribe([&](const int& v) {
        seen.push_back(v);
    });
    ASSERT_EQ(ticks->size(), 1u);
    // Copied out of the vector because OnNext makes First clear ticks, which would destroy an
    // element used in place. The 5 is doubled to 10 on its way through Select.
    auto observer = (*ticks)[0];
    observer.OnNext(5);
    EXPECT_EQ(seen, std::vector<int>{10});
    EXPECT_TRUE(ticks->empty());
}

}  // namespace
}  // namespace engine
