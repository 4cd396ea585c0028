// The tables of the extension methods that carry weight.
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/Disposable.h"
#include "framework/core/extensions/BoolExtension.h"
#include "framework/core/extensions/CompositeDisposableExtension.h"
#include "framework/core/extensions/DoubleExtension.h"
#include "framework/core/extensions/EnumExtension.h"
#include "framework/core/extensions/IEnumerableExtension.h"
#include "framework/core/extensions/IListExtension.h"
#include "framework/core/extensions/LayerMaskExtensions.h"
#include "framework/core/extensions/TaskExtension.h"
#include "framework/core/extensions/TransformExtension.h"
#include "framework/core/extensions/TwoDimensionalArrayExtension.h"
#include "framework/core/extensions/TypeExtension.h"
#include "support/EngineFixture.h"

namespace extensions_test {
// Checks the helper extensions through tables of inputs and expected results, covering number
// texts, element search, random picks, enum lists, shuffles and layer masks. Failures on empty
// sources are checked twice, by the exception and by the line caught in a LogCapture. Random
// helpers are tested by what holds for any draw, except for one seeded count of shuffle results.
// The last tests need a running engine and use a fixture whose Step moves frames and time. The
// enums here supply edge cases: a single entry, a negative value and two names for one value.
enum class Single { Only = 4 };
enum class Colour : std::int8_t { Red = 2, Green = -1, Blue = 0, Crimson = 2 };
}  // namespace extensions_test

// EnumEntries lists the entries that EnumExtension works on. A specialization has to stand in a
// namespace that encloses quillon, which is why extensions_test is closed before it and opened
// again after.
template <>
struct quillon::EnumEntries<extensions_test::Single> {
    static constexpr std::array values{extensions_test::Single::Only};
};
template <>
struct quillon::EnumEntries<extensions_test::Colour> {
    using C = extensions_test::Colour;
    // Kept in declaration order, with both names of value 2, so that sorting and counting have
    // something to prove.
    static constexpr std::array values{C::Red, C::Green, C::Blue, C::Crimson};
};

namespace extensions_test {

using quillon::DoubleExtension;
using quillon::IEnumerableExtension;

// The unit is chosen before rounding: 999.6 stays below 1000 and prints as 1000 without a unit.
// The long form has two decimals below 100 units and one from there on, so 123456 gives 123.5k,
// yet 99999 is 99.999 units and rounds up to 100.00k. The short form drops a zero decimal, so 1000
// is 1k. Negative values get no unit, and 1e68 falls back to scientific notation.
TEST(DoubleExtensionTest, ShortAndLongTextsPickTheirUnitAndDecimals) {
    struct Case {
        double value;
        const char* shortText;
        const char* longText;
    };
    for (const Case& c : std::vector<Case>{{999, "999", "999"},
                                           {999.6, "1000", "1000"},
                                           {1000, "1k", "1.00k"},
                                           {1234, "1.2k", "1.23k"},
                                           {99999, "100k", "100.00k"},
                                           {123456, "123k", "123.5k"},
                                           {-5000, "-5000", "-5000"},
                                           {1e15, "1qa", "1.00qa"},
                                           {1e45, "1qa", "1.00qa"},
                                           {2.5e63, "2.5vg", "2.50vg"},
                                           {1e68, "1E+68", "1E+68"}}) {
        EXPECT_EQ(DoubleExtension::ToShortString(c.value), c.shortText) << c.value;
        EXPECT_EQ(DoubleExtension::ToLongString(c.value), c.longText) << c.value;
    }
}

// Two items share the largest key and two the smallest; the tags tell which of them was returned.
TEST(IEnumerableExtensionTest, MinAndMaxBreakTiesTowardsFirstAndLast) {
    struct Item {
        int key;
        char tag;
    };
    const std::vector<Item> max{{3, 'a'}, {5, 'b'}, {5, 'c'}};
    EXPECT_EQ(IEnumerableExtension::GetMaxElement(max, [](const Item& i) { return i.key; }).tag, 'c');
    const std::vector<Item> min{{2, 'a'}, {2, 'b'}, {7, 'c'}};
    EXPECT_EQ(IEnumerableExtension::GetMinElement(min, [](const Item& i) { return i.key; }).tag, 'a');

    engine::LogCapture log;
    const std::vector<Item> none;
    EXPECT_THROW(IEnumerableExtension::GetMaxElement(none, [](const Item& i) { return i.key; }),
                 std::out_of_range);
    EXPECT_TRUE(log.Contains("Couldn't get max element. Source IEnumerable is empty."));
    EXPECT_THROW(IEnumerableExtension::GetMinElement(none, [](const Item& i) { return i.key; }),
                 std::out_of_range);
    EXPECT_TRUE(log.Contains("Couldn't get min element. Source IEnumerable is empty."));
}

TEST(IEnumerableExtensionTest, RandomElementOfAnEmptySourceLogsAndThrows) {
    engine::LogCapture log;
    EXPECT_THROW(IEnumerableExtension::GetRandomElement(std::vector<int>{}), std::out_of_range);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无法获取随机元素。 源 IEnumerable 为空。"));
    // A list has no random access, so the pick must work by walking; with one element the result
    // is certain.
    EXPECT_EQ(IEnumerableExtension::GetRandomElement(std::list<int>{8}), 8);

    // Cleared so that the message of the first call can't satisfy the check of the next.
    log.Clear();
    // Excluding the sole entry leaves nothing to draw from, and the failure is the same as for an
    // empty source.
    EXPECT_THROW(quillon::EnumExtension::RandomFromWithExclude(Single::Only), std::out_of_range);
    EXPECT_TRUE(log.Contains("无法获取随机元素。 源 IEnumerable 为空。"));
    // One zero dimension is enough to make the array empty, whatever the other one is.
    EXPECT_THROW(quillon::TwoDimensionalArrayExtension::GetRandomElement(quillon::Array2D<int>(0, 3)),
                 std::out_of_range);
    EXPECT_TRUE(log.Contains("Couldn't get random element. Source array is empty."));
}

TEST(IEnumerableExtensionTest, ForEachVisitsElementsAppendedDuringTheWalk) {
    std::vector<int> list{1, 2};
    std::vector<int> seen;
    // Visiting 1 appends 3 and visiting 2 appends 4; both are then visited and append nothing,
    // which ends the walk. push_back may move the vector's storage, so ForEach must not rely on
    // iterators or an end taken before the call.
    IEnumerableExtension::ForEach(list, [&](int v) {
        seen.push_back(v);
        if (v < 3) list.push_back(v + 2);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    // The list is now 1, 2, 3, 4. An empty set of items is fully contained but has no member to be
    // found, so the two queries differ; order does not matter for the others.
    EXPECT_TRUE(IEnumerableExtension::ContainsAllItems(list, std::vector<int>{}));
    EXPECT_FALSE(IEnumerableExtension::ContainsAnyItems(list, std::vector<int>{}));
    EXPECT_TRUE(IEnumerableExtension::ContainsAllItems(list, std::vector<int>{4, 1}));
    EXPECT_FALSE(IEnumerableExtension::ContainsAllItems(list, std::vector<int>{4, 9}));
}

TEST(EnumExtensionTest, ValuesFollowTheDeclaredNamesInUnsignedOrder) {
    // Names are counted, not distinct values, so Red and Crimson count separately.
    EXPECT_EQ(quillon::EnumExtension::EntriesCount<Colour>(), 4);
    // Read as unsigned, -1 is the largest value, which puts Green last. Red and Crimson compare
    // equal, so their order relative to each other is not checked.
    EXPECT_EQ(quillon::EnumExtension::GetAllValues<Colour>(),
              (std::vector<Colour>{Colour::Blue, Colour::Red, Colour::Crimson, Colour::Green}));
    // Crimson equals Red, so exclusion has to go by value. If only one of the two entries were
    // dropped, a draw would hit the other one time in three, and twenty draws would almost surely
    // show it.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(quillon::EnumExtension::RandomFromWithExclude(Colour::Red), Colour::Red);
}

TEST(ListExtensionTest, SwapAndShuffleKeepTheElements) {
    std::vector<int> list{1, 2, 3};
    // Swapping an element with itself changes nothing, and the returned reference is the caller's
    // own list, not a copy.
    EXPECT_EQ(&quillon::IListExtension::Swap(list, 1, 1), &list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    quillon::IListExtension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_THROW(quillon::IListExtension::Swap(list, 0, 3), std::out_of_range);
    quillon::IListExtension::Shuffle(list);
    // The order after a shuffle is unknown; sorting leaves just the question of whether an element
    // was lost or doubled.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

// Every order of four elements comes out about equally often: a shuffle that leaves the list
// as it is, or one that favours some orders (a swap with any index, a draw that skips the last
// place), falls far outside the bounds.
TEST(ListExtensionTest, ShuffleReachesEveryOrderEvenly) {
    // A fixed seed makes the counts repeatable, so the bounds can't fail by chance from run to
    // run.
    quillon::IListExtension::Generator().seed(20261227);
    std::map<std::vector<int>, int> seen;
    // Four elements have 24 orders, so each is expected 200 times. The standard deviation is about
    // 14, which puts the bounds of 140 and 260 more than four deviations away.
    constexpr int kRounds = 24 * 200;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> list{0, 1, 2, 3};
        quillon::IListExtension::Shuffle(list);
        ++seen[list];
    }
    // An order that never came up has no entry in the map, so the loop below would not miss it.
    EXPECT_EQ(seen.size(), 24u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 140) << testing::PrintToString(order);
        EXPECT_LT(count, 260) << testing::PrintToString(order);
    }
}

TEST(LayerMaskExtensionsTest, LayersWrapAtThirtyTwoAndFromIntsDropsTheOldBits) {
    // Layer 33 wraps to 1, which is bit 0b10; the mask 0b01 holds only layer 0. Layer 31 is the
    // sign bit and must work although the mask is then negative.
    EXPECT_TRUE(quillon::LayerMaskExtensions::Contains(0b10, 33));
    EXPECT_FALSE(quillon::LayerMaskExtensions::Contains(0b01, 33));
    EXPECT_TRUE(quillon::LayerMaskExtensions::Contains(std::int32_t(0x80000000u), 31));
    // Layers 0 and 3 give 1 + 8 = 9; nothing of the 0x7FFF passed in remains.
    EXPECT_EQ(quillon::LayerMaskExtensions::FromInts(0x7FFF, {0, 3}), 9);
}

TEST(BoolExtensionTest, ProbabilitiesAreClamped) {
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(quillon::BoolExtension::RandomBool(1.5f));
    int hits = 0;
    for (int i = 0; i < 50; ++i) hits += quillon::BoolExtension::RandomBool(-1) ? 1 : 0;
    // One hit in fifty is tolerated, so the test does not demand that a probability of zero is
    // strictly never true.
    EXPECT_LE(hits, 1);
}

struct A {};
struct B : A {};
// Checked at compile time: the first argument is the candidate and the second the base. A type
// counts as its own match, but a base does not count as its subclass.
static_assert(quillon::TypeExtension::IsSameOrSubclassOf<A, A>());
static_assert(quillon::TypeExtension::IsSameOrSubclassOf<B, A>());
static_assert(!quillon::TypeExtension::IsSameOrSubclassOf<A, B>());

class ExtensionsEngineTest : public testing_support::EngineTest {};

TEST_F(ExtensionsEngineTest, ForEachChildRecWalksDepthFirstWithoutTheRoot) {
    auto* root = engine::SceneObject::Create("root");
    auto* a = engine::SceneObject::Create("a");
    a->SetParent(root);
    auto* a1 = engine::SceneObject::Create("a1");
    a1->SetParent(a);
    engine::SceneObject::Create("a2")->SetParent(a);
    engine::SceneObject::Create("b")->SetParent(root);
    std::vector<std::string> names;
    // Each child is reported before its own children and before its next sibling, and siblings
    // come in the order they were attached.
    quillon::TransformExtension::ForEachChildRec(
        root->GetTransform(), [&](engine::Transform& t) { names.push_back(t.Owner().Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "a2", "b"}));
}

TEST_F(ExtensionsEngineTest, ClearWithDelayClearsOnceTheDelayHasPassedUnlessClearedFirst) {
    engine::CompositeDisposable container;
    bool released = false;
    container.Add(engine::Disposable::Create([&] { released = true; }));
    quillon::CompositeDisposableExtension::ClearWithDelay(container, 1.0);
    // Time stops at 0.9 s, then goes to 1.1 s, so the check never depends on a sum of tenths
    // hitting exactly 1.0.
    Step(9, 0.1);
    EXPECT_FALSE(released);
    Step(2, 0.1);
    EXPECT_TRUE(released);
    // The container is emptied but not disposed, so it can take new entries.
    EXPECT_FALSE(container.IsDisposed());

    engine::CompositeDisposable early;
    quillon::CompositeDisposableExtension::ClearWithDelay(early, 1.0);
    // An early Clear also cancels the pending delayed one. Otherwise the entry added afterwards
    // would be released at 1.0 s, within the 2 s stepped below.
    early.Clear();
    bool laterReleased = false;
    early.Add(engine::Disposable::Create([&] { laterReleased = true; }));
    Step(20, 0.1);
    EXPECT_FALSE(laterReleased);
}

TEST_F(ExtensionsEngineTest, RunParallelLogsAFailureInsteadOfThrowing) {
    engine::LogCapture log;
    // The lambda object is gone by the time the coroutine resumes, so it must not capture
    // anything. The throw comes after a frame has passed, when no caller is left on the stack to
    // catch it; the log is where it surfaces.
    quillon::TaskExtension::RunParallel([]() -> engine::Task<void> {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }());
    Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

}  // namespace extensions_test
