// The small containers under the ECS: bit masks, the swap-remove list, the subscription pool and
// the component type ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "EcsFixture.h"
#include "engine/rx/Disposable.h"
#include "framework/ecs/BitSet.h"
#include "framework/ecs/ComponentTypeIds.h"
#include "framework/ecs/DisposablesPool.h"
#include "framework/ecs/EcsReadOnlyList.h"

using quillon::BitSet;
using quillon::EcsReadOnlyList;

namespace {

// Checks the containers against known answers: tabulated cases for the masks, a std::vector model
// for the list, and counts and pointers for the pool. Bits builds the masks for the table from bit
// indices. Only the id test runs on the ECS fixture, since ids are numbered afresh for each
// engine.
BitSet Bits(std::initializer_list<int> indices) {
    BitSet set;
    for (int i : indices) set.SetBit(i);
    return set;
}

TEST(BitSetTest, GrowsOnlyToTheWordsNeededAndReadsBeyondAsClear) {
    BitSet set;
    EXPECT_EQ(set.WordCount(), 1u);
    // Words hold 32 bits: bit 40 falls in the second one, so the mask grows from one word to two.
    set.SetBit(40);
    EXPECT_EQ(set.WordCount(), 2u);
    EXPECT_TRUE(set.IsSet(40));
    EXPECT_FALSE(set.IsSet(1000));
    // Clearing a bit past the end has nothing to clear and must not grow the mask.
    set.ClearBit(1000);
    EXPECT_EQ(set.WordCount(), 2u);
    // Fills only the words already held, here bits 0 to 63, so bit 64 still reads as clear.
    set.SetAll();
    EXPECT_TRUE(set.IsSet(63));
    EXPECT_FALSE(set.IsSet(64));
    set.ClearAll();
    EXPECT_EQ(set.WordCount(), 2u);
    EXPECT_FALSE(set.IsSet(40));
}

TEST(BitSetTest, SubsetAndIntersectionAcrossLengths) {
    struct Case {
        BitSet a, b;
        bool subset, intersects;
    };
    std::vector<Case> cases;
    cases.push_back({Bits({3}), Bits({3, 70}), true, true});
    // The longer mask is on the left: bit 70 has no counterpart in the other, which must count
    // against the subset.
    cases.push_back({Bits({3, 70}), Bits({3}), false, true});
    cases.push_back({Bits({1}), Bits({2, 90}), false, false});
    cases.push_back({Bits({90}), Bits({1}), false, false});
    // An empty mask is a subset of anything but intersects nothing.
    cases.push_back({BitSet(), Bits({5}), true, false});
    cases.push_back({Bits({5}), BitSet(), false, false});
    cases.push_back({Bits({2, 40}), Bits({2, 33, 40}), true, true});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].a.IsSubsetOf(cases[i].b), cases[i].subset) << "case " << i;
        EXPECT_EQ(cases[i].a.IsIntersectWith(cases[i].b), cases[i].intersects) << "case " << i;
    }
}

TEST(EcsReadOnlyListTest, SwapRemovalMatchesAPlainVectorModel) {
    EcsReadOnlyList<int> list(2);
    std::vector<int> model;
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const int value = static_cast<int>(random() % 40);
        // About two adds for each attempted removal, over only 40 values, so the list grows while
        // duplicates and removals of absent values both occur.
        if (random() % 3 != 0) {
            list.Add(value);
            model.push_back(value);
        } else {
            const bool removed = list.Remove(value);
            // The model removes the first match only and fills its place with the last item; the
            // list must do the same for the index comparison below to hold.
            auto it = std::find(model.begin(), model.end(), value);
            ASSERT_EQ(removed, it != model.end());
            if (it != model.end()) {
                *it = model.back();
                model.pop_back();
            }
        }
        ASSERT_EQ(list.Count(), static_cast<int>(model.size()));
        for (int i = 0; i < list.Count(); ++i) ASSERT_EQ(list[i], model[static_cast<std::size_t>(i)]);
        ASSERT_EQ(list.Contains(value), std::find(model.begin(), model.end(), value) != model.end());
    }
}

TEST(EcsReadOnlyListTest, EdgesOfRemovalGrowthAndIndexing) {
    EcsReadOnlyList<int> list;
    for (int v : {1, 2, 3}) list.Add(v);
    list.Remove(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 3);  // the last item took the freed slot
    list.Clear();
    EXPECT_FALSE(list.Remove(1));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 10);
    // Eleven items overflow the default capacity of 10, which Clear left in place, and double it.
    for (int v = 0; v < 11; ++v) list.Add(v);
    EXPECT_EQ(list.Capacity(), 20);
    // Index 11 is within the capacity of 20 but past the count of 11; the count is the bound.
    EXPECT_THROW(list[11], std::out_of_range);
    EcsReadOnlyList<int> none(0);  // made empty, it must still grow
    none.Add(1);
    none.Add(2);
    EXPECT_EQ(none.Count(), 2);
    EXPECT_EQ(none[1], 2);
}

TEST(EcsReadOnlyListTest, AWalkSurvivesItemsAddedAndTheArrayGrowingDuringIt) {
    EcsReadOnlyList<int> list(1);
    list.Add(0);
    std::vector<int> seen;
    // A range-for asks for end() only once, so reaching the added items needs iterators that look
    // at the current count and array rather than keep pointers into the old one.
    for (int v : list) {
        seen.push_back(v);
        if (v < 5) list.Add(v + 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(DisposablesPoolTest, ReturnedGroupsEndTheirSubscriptionsAndTheyComeBackUsable) {
    quillon::DisposablesPool pool(1);
    auto* first = pool.GetDisposable();
    int ended = 0;
    first->Add(engine::Disposable::Create([&] { ++ended; }));
    auto* second = pool.GetDisposable();  // runs dry: doubles
    EXPECT_EQ(pool.Capacity(), 2);
    EXPECT_NE(first, second);
    // Ends the group's subscriptions at once, without waiting for the group to be handed out
    // again.
    pool.ReturnDisposable(first);
    EXPECT_EQ(ended, 1);
    first->Add(engine::Disposable::Create([&] { ++ended; }));
    EXPECT_EQ(ended, 1);  // still usable after being cleared
    pool.ReturnDisposable(first);
    EXPECT_EQ(pool.FreeCount(), 1);  // a second return of the same group is not a second free group
    EXPECT_EQ(pool.UsedCount(), 1);
    // Doubling zero would stay at zero, so an empty pool needs its own first step: capacity 1,
    // then 2.
    quillon::DisposablesPool empty(0);
    EXPECT_NE(empty.GetDisposable(), nullptr);
    EXPECT_NE(empty.GetDisposable(), nullptr);
    EXPECT_EQ(empty.Capacity(), 2);
}

TEST(DisposablesPoolTest, GroupsReturnedInAnyOrderEachGoBackOnceAndComeOutInReturnOrder) {
    quillon::DisposablesPool pool(4);
    std::vector<engine::CompositeDisposable*> groups;
    for (int i = 0; i < 6; ++i) groups.push_back(pool.GetDisposable());  // grows to 8
    std::vector<engine::CompositeDisposable*> returned;
    // Groups 1 and 3 stay out, leaving 2 in use and 8 - 2 = 6 free.
    for (std::size_t i : {4u, 0u, 5u, 2u}) {
        pool.ReturnDisposable(groups[i]);
        pool.ReturnDisposable(groups[i]);  // twice: still one free group
        returned.push_back(groups[i]);
    }
    EXPECT_EQ(pool.UsedCount(), 2);
    EXPECT_EQ(pool.FreeCount(), 6);
    pool.ReturnDisposable(groups[1]);
    pool.ReturnDisposable(groups[3]);
    EXPECT_EQ(pool.UsedCount(), 0);
    EXPECT_EQ(pool.FreeCount(), 8);
    // Free groups queue up: the two untouched ones come first, then 4, 0, 5, 2, then 1 and 3.
    // Taking two brings the returned ones to the front.
    for (int i = 0; i < 2; ++i) pool.GetDisposable();  // the two never handed out
    for (auto* expected : returned) EXPECT_EQ(pool.GetDisposable(), expected);
}

class ComponentIdsTest : public ecs_test::EcsTest {};

TEST_F(ComponentIdsTest, IdsFollowFirstUseAndAreSharedByEveryWayOfAsking) {
    struct First {};
    struct Second {};
    // Read before the first request, because asking for a type's id is what assigns it.
    const int base = quillon::ComponentTypeIds::Count();
    EXPECT_EQ(base, 0);  // a new engine starts from 0
    EXPECT_EQ(quillon::EcsWorld::GetEntityComponentID<First>(), base);
    EXPECT_EQ(quillon::EcsWorld::GetEntityComponentID<Second>(), base + 1);
    // The run-time lookup must find the id the template gave out, not assign another, or the count
    // below would be off.
    EXPECT_EQ(quillon::EcsWorld::GetEntityComponentID(typeid(First)), base);
    EXPECT_EQ(quillon::ComponentTypeIds::Count(), base + 2);
    EXPECT_EQ(ecs_test::CA::ID(), quillon::EcsWorld::GetEntityComponentID<ecs_test::CA>());
}

}  // namespace
