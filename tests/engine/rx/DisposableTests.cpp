/*
 * Exercises the handles that end a subscription and the groups that hold them. A single handle
 * runs its action at most once and logs what the action throws; a group ends its members on Clear,
 * Dispose, Remove or destruction, and AddTo puts one handle into several groups. Most cases count
 * action runs through Counted and compare them with the group's size. The harder ones let a member
 * change or destroy its group while that group is being cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/AddTo.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"

namespace engine {
namespace {

struct Counted {
    int runs = 0;
    // The action captures this, so the Counted has to stay alive at its address for as long as the
    // action can run. Each call gives a separate handle, yet they all add to the same runs.
    DisposablePtr Make() {
        return Disposable::Create([this] { ++runs; });
    }
};

TEST(Disposable, RunsItsActionOnceEvenWhenTheActionReachesItAgain) {
    int runs = 0;
    DisposablePtr self;
    // Capturing self by reference lets the action see the handle assigned after Create returns.
    // The inner Dispose must find the handle already ended, or it would recurse.
    self = Disposable::Create([&] {
        ++runs;
        self->Dispose();
    });
    self->Dispose();
    self->Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(self->IsDisposed());
}

TEST(Disposable, ThrowingActionIsLoggedNotPassedOn) {
    Log::SetStderr(false);
    LogCapture log;
    auto d = Disposable::Create([] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(d->Dispose());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    // Restored by hand, which works because the checks above are EXPECTs and do not leave the test
    // early.
    Log::SetStderr(true);
}

TEST(CompositeDisposable, ClearDisposesMembersAndStaysUsable) {
    Counted a, b;
    CompositeDisposable group;
    group.Add(a.Make());
    group.Clear();
    EXPECT_EQ(a.runs, 1);
    EXPECT_EQ(group.Count(), 0u);
    EXPECT_FALSE(group.IsDisposed());

    group.Add(b.Make());
    EXPECT_EQ(b.runs, 0);
    group.Clear();
    EXPECT_EQ(b.runs, 1);
}

TEST(CompositeDisposable, DisposeIsOnceAndLaterAddsAreDisposedAtOnce) {
    Counted a, late;
    CompositeDisposable group;
    auto item = a.Make();
    group.Add(item);
    group.Add(item);  // twice in, still ended once
    group.Dispose();
    group.Dispose();
    EXPECT_EQ(a.runs, 1);
    EXPECT_TRUE(group.IsDisposed());

    group.Add(late.Make());
    EXPECT_EQ(late.runs, 1);
    EXPECT_EQ(group.Count(), 0u);
}

TEST(CompositeDisposable, DestructionDisposesMembers) {
    Counted a;
    {
        CompositeDisposable group;
        group.Add(a.Make());
    }
    EXPECT_EQ(a.runs, 1);
}

TEST(CompositeDisposable, RemoveDisposesOnlyThatMember) {
    // Declared before the group, so they are destroyed after it: b is still a member at the end,
    // and the group's destructor adds to b.runs.
    Counted a, b;
    CompositeDisposable group;
    auto first = a.Make();
    group.Add(first);
    group.Add(b.Make());
    // Remove reports whether the handle was a member. The second call finds nothing, returns false
    // and leaves a.runs at 1.
    EXPECT_TRUE(group.Remove(first));
    EXPECT_FALSE(group.Remove(first));
    EXPECT_EQ(a.runs, 1);
    EXPECT_EQ(b.runs, 0);
    EXPECT_EQ(group.Count(), 1u);
}

TEST(CompositeDisposable, MemberThatClearsOrAddsDuringClearIsSafe) {
    CompositeDisposable group;
    Counted added;
    int runs = 0;
    group.Add(Disposable::Create([&] {
        ++runs;
        group.Clear();            // nested clear sees an empty group
        group.Add(added.Make());  // added after the clear began: stays
    }));
    // Still has to run although the nested Clear has already emptied the group, which is why runs
    // ends at 2.
    group.Add(Disposable::Create([&] { ++runs; }));
    group.Clear();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(added.runs, 0);
    EXPECT_EQ(group.Count(), 1u);
}

TEST(CompositeDisposable, MemberThatDestroysTheGroupDuringClearIsSafe) {
    auto group = std::make_unique<CompositeDisposable>();
    int runs = 0;
    // The group is captured by reference to its unique_ptr, so the reset destroys it while its own
    // Clear is still on the stack. The second member must be ended all the same.
    group->Add(Disposable::Create([&] {
        ++runs;
        group.reset();
    }));
    group->Add(Disposable::Create([&] { ++runs; }));
    group->Clear();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(group, nullptr);
}

TEST(CompositeDisposable, NullItemIsAnArgumentError) {
    CompositeDisposable group;
    EXPECT_THROW(group.Add(nullptr), std::invalid_argument);
}

TEST(AddTo, AddsToEveryContainerAndReturnsTheSameHandle) {
    Counted a;
    CompositeDisposable first, second, third;
    auto item = a.Make();
    EXPECT_EQ(AddTo(item, first, second, third), item);
    EXPECT_TRUE(first.Contains(item));
    EXPECT_TRUE(second.Contains(item));
    EXPECT_TRUE(third.Contains(item));

    CompositeDisposable only;
    AddTo(a.Make(), only);
    EXPECT_EQ(only.Count(), 1u);

    // Ending the first container ends the shared handle for all of them.
    first.Clear();
    // The handle in only has not ended yet, so this 1 comes from the shared handle alone.
    EXPECT_EQ(a.runs, 1);
    second.Clear();
    EXPECT_EQ(a.runs, 1);
}

TEST(AddTo, NullDisposableNamesDisposable) {
    CompositeDisposable group;
    try {
        // The error text is the bare argument name, and the null is refused before the group gains
        // a member.
        AddTo(DisposablePtr(), group);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "disposable");
    }
    EXPECT_EQ(group.Count(), 0u);
}

}  // namespace
}  // namespace engine
