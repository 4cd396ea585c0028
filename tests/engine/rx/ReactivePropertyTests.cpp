/*
 * Checks a property that hands its current value to a new subscriber at once and then reports
 * changes, staying silent when the held value is set again unless forced. The later cases cover
 * calls from inside callbacks, where a subscriber sets the value or destroys the property. The
 * rest check lifetimes: streams and handles may outlive the property, and disposal must free the
 * callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"

namespace engine {
namespace {

TEST(ReactiveProperty, NewSubscriberGetsTheCurrentValueAtOnceThenChanges) {
    ReactiveProperty<int> value(7);
    std::vector<int> seen;
    auto sub = value.Subscribe([&](const int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>{7});
    value = 8;
    value.SetValue(9);
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(value.Value(), 9);

    sub->Dispose();
    value = 10;
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(value.ObserverCount(), 0u);
}

TEST(ReactiveProperty, SettingTheHeldValueNotifiesNobodyUnlessForced) {
    ReactiveProperty<std::string> text("a");
    int calls = 0;
    auto sub = text.Subscribe([&](const std::string&) { ++calls; });
    ASSERT_EQ(calls, 1);
    // Equal to the held text, so it is no change; SetValueAndForceNotify below skips that
    // comparison.
    text = "a";
    text.SetValue("a");
    EXPECT_EQ(calls, 1);
    text.SetValueAndForceNotify("a");
    EXPECT_EQ(calls, 2);
}

TEST(ReactiveProperty, DefaultValueIsValueInitialised) {
    ReactiveProperty<int> number;
    ReactiveProperty<bool> flag;
    EXPECT_EQ(number.Value(), 0);
    EXPECT_FALSE(flag.Value());
}

TEST(ReactiveProperty, ReadOnlyViewSharesTheValue) {
    ReactiveProperty<int> value(1);
    ReadOnlyReactiveProperty<int> view = value.AsReadOnly();
    std::vector<int> seen;
    auto sub = view.Subscribe([&](const int& v) { seen.push_back(v); });
    // The view was made before this set and still reports 2, so it follows the property instead of
    // keeping a snapshot.
    value = 2;
    EXPECT_EQ(view.Value(), 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

// A subscriber that moves the value on (a clamp, a write-back that normalises) must leave everyone,
// the subscribers after it included, on the value the property ends with.
TEST(ReactiveProperty, ReentrantSetLeavesEverySubscriberOnTheCurrentValue) {
    ReactiveProperty<int> value(0);
    std::vector<int> first, second;
    auto clamp = value.Subscribe([&](const int& v) {
        first.push_back(v);
        if (v > 10) value = 10;
    });
    auto after = value.Subscribe([&](const int& v) { second.push_back(v); });
    // The clamp is served first and sets 10 before the second subscriber has heard of 50. That one
    // must get 10 once, with neither the outdated 50 nor a repeat.
    value = 50;
    EXPECT_EQ(value.Value(), 10);
    EXPECT_EQ(first, (std::vector<int>{0, 50, 10}));
    EXPECT_EQ(second, (std::vector<int>{0, 10}));
}

TEST(ReactiveProperty, SetInsideTheSubscriptionHandOverIsDelivered) {
    ReactiveProperty<int> value(1);
    std::vector<int> seen;
    // The set happens during the hand-over of 1, before Subscribe has returned, and the 2 must
    // still reach this subscriber.
    auto sub = value.Subscribe([&](const int& v) {
        seen.push_back(v);
        if (v == 1) value = 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ReactiveProperty, DestroyedInsideItsOwnNotificationIsSafe) {
    auto value = std::make_unique<ReactiveProperty<int>>(0);
    int later = 0;
    // The test for 1 keeps the hand-over of 0 from destroying the property while it is still
    // subscribing. The other subscriber counts that hand-over and then the 1, which gives 2.
    auto killer = value->Subscribe([&](const int& v) {
        if (v == 1) value.reset();
    });
    auto other = value->Subscribe([&](const int&) { ++later; });
    value->SetValue(1);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(later, 2);  // the notification under way still reaches everyone
    killer->Dispose();    // handles outlive the property harmlessly
    other->Dispose();
}

TEST(ReactiveProperty, StreamOfADestroyedPropertyDeliversNothing) {
    // Outlives the property it came from. Subscribing then gives no hand-over of 3, but still a
    // handle that can be disposed.
    Observable<int> stream;
    {
        ReactiveProperty<int> value(3);
        stream = value.AsObservable();
    }
    int calls = 0;
    auto sub = stream.Subscribe([&](const int&) { ++calls; });
    EXPECT_EQ(calls, 0);
    ASSERT_NE(sub, nullptr);
    sub->Dispose();
}

TEST(ReactiveProperty, SubscriptionDoesNotKeepThePropertysCallbacksAfterDispose) {
    ReactiveProperty<int> value(0);
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    // After the reset below, the callback's copy is the last owner of the token. Since sub stays
    // in scope to the end, it is Dispose and not the handle's destruction that frees the callback.
    auto sub = value.Subscribe([token](const int&) {});
    token.reset();
    EXPECT_FALSE(watch.expired());
    sub->Dispose();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
