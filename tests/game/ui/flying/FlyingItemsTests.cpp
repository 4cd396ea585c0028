// Bursts of flying images: the range table kept in index order (the overlap case), pool growth,
// one arrival per item inside its time window, a duration of 0, and a hide mid-flight.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UITestFixture.h"
#include "game/GameFixture.h"
#include "game/app/curves/CurvesConfig.h"
#include "game/ui/flying/ItemRanges.h"
#include "game/ui/flying/UIPFlyingItems.h"

namespace {

using quillon::Int2;
using tarnwick::ui::ItemRanges;
using tarnwick::ui::UIPFlyingItems;

// Each step either reserves `amount` (expecting `got`, or none) or releases `range`.
struct RangeStep {
    // Ranges are half open: {0, 5} covers the indexes 0 to 4. A Release step reads only the range;
    // a Reserve step reads the amount, the range and whether one is found.
    enum { Reserve, Release } kind;
    int amount = 0;
    Int2 range{};
    // When false, the range of the step is not compared, so the {12, 17} listed below only shows
    // what would run past a pool of 16.
    bool found = true;
};

TEST(FlyingItemRanges, GapsAreTakenFirstFitAndTheTableStaysInIndexOrder) {
    struct Case {
        const char* name;
        // The pool size is handed to every Reserve call; the range table is constructed without
        // it.
        int itemCount;
        std::vector<RangeStep> steps;
        std::vector<Int2> left;  // the table at the end
    };
    // In the hole case the pool has 16 items. Once {4, 8} is released, 5 items fit neither the
    // hole of 4 nor the tail from 12 to 16, so nothing is found. Then 3 items take {4, 7} and 1
    // item takes {7, 8}, which fills the hole exactly. In the 12-item case 4 more items fail
    // because only 12 - 9 = 3 are left.
    const Case cases[] = {
        {"empty pool takes the front", 8, {{RangeStep::Reserve, 5, {0, 5}}}, {{0, 5}}},
        {"too large for the pool", 8, {{RangeStep::Reserve, 9, {}, false}}, {}},
        {"after the last range",
         12,
         {{RangeStep::Reserve, 5, {0, 5}},
          {RangeStep::Reserve, 4, {5, 9}},
          {RangeStep::Reserve, 4, {}, false}},
         {{0, 5}, {5, 9}}},
        // The front range ends and is taken again: it must go before (5, 9) in the table, or the
        // next burst would measure the gap before (5, 9) from 0 and land on (0, 3), inside (0, 5).
        {"a freed front is re-taken in order, no overlap",
         12,
         {{RangeStep::Reserve, 5, {0, 5}},
          {RangeStep::Reserve, 4, {5, 9}},
          {RangeStep::Release, 0, {0, 5}},
          {RangeStep::Reserve, 5, {0, 5}},
          {RangeStep::Reserve, 3, {9, 12}}},
         {{0, 5}, {5, 9}, {9, 12}}},
        {"a hole between two ranges",
         16,
         {{RangeStep::Reserve, 4, {0, 4}},
          {RangeStep::Reserve, 4, {4, 8}},
          {RangeStep::Reserve, 4, {8, 12}},
          {RangeStep::Release, 0, {4, 8}},
          {RangeStep::Reserve, 5, {12, 17}, false},
          {RangeStep::Reserve, 3, {4, 7}},
          {RangeStep::Reserve, 1, {7, 8}}},
         {{0, 4}, {4, 7}, {7, 8}, {8, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table for each case, so no range carries over from the one before.
        ItemRanges ranges;
        for (const RangeStep& step : c.steps) {
            if (step.kind == RangeStep::Release) {
                EXPECT_TRUE(ranges.Release(step.range));
                continue;
            }
            const auto got = ranges.Reserve(step.amount, c.itemCount);
            // Whether a range was found is settled before its value is read; a mismatch ends the
            // whole test, as the later steps build on this one.
            ASSERT_EQ(got.has_value(), step.found) << "reserving " << step.amount;
            if (got) {
                EXPECT_EQ(*got, step.range);
            }
        }
        EXPECT_EQ(ranges.Active(), c.left);
        // Releasing a range that was not reserved reports false.
        EXPECT_FALSE(ranges.Release({100, 101}));
    }
    // Growth is the smallest power of two that holds the amount: 5 gives 8, 32 stays 32 and 33
    // gives 64.
    EXPECT_EQ(tarnwick::ui::PoolGrowth(5), 8);
    EXPECT_EQ(tarnwick::ui::PoolGrowth(32), 32);
    EXPECT_EQ(tarnwick::ui::PoolGrowth(33), 64);
}

class FlyingItems : public uitest::UITest {
protected:
    void SetUp() override {
        curves = tarnwick::CurvesConfig::Load(game_test::ConfigDir() / "curves.json");
        engine::Screen::SetSize(720, 1280);
        auto config = std::make_shared<quillon::UIConfig>();
        config->UIEntities = {Entity(Template<UIPFlyingItems>("PFlyingItems"))};
        MakeManager(config);
        manager->MainCanvas()->Layout();
        panel = manager->ResolveUIEntity<UIPFlyingItems>();
        ASSERT_NE(panel, nullptr);
        // The panel is open before any burst starts; the hide test closes it and has to show it
        // again before flying more.
        Start(manager->ShowPanel<UIPFlyingItems>(false));
        // Two different sprites, because each has a pool of its own and the tests compare how the
        // two pools grow.
        coin = engine::Sprite::FromRGBA(1, 1, {255, 200, 0, 255});
        gem = engine::Sprite::FromRGBA(1, 1, {0, 200, 255, 255});
    }
    // A command that counts arrivals and notes their times.
    UIPFlyingItems::ReachedCommand Counter(std::vector<double>& times) {
        auto command = std::make_shared<engine::ReactiveCommand<>>();
        // The vector is captured by reference, so it must outlive the last arrival of its burst;
        // the tests step until their flights are over before they leave it.
        subscriptions.Add(command->Subscribe([&times] { times.push_back(engine::Time::TimeSinceStart()); }));
        return command;
    }
    void Fly(const engine::SpritePtr& sprite, int amount, float duration,
             UIPFlyingItems::ReachedCommand command) {
        // The 0.1f and both end points are the same for every test; only the sprite, amount,
        // duration and command vary.
        panel->AnimateItemsFly(sprite, amount, duration, 0.1f, engine::Vector2{0.2f, 0.2f},
                               engine::Vector2{0.8f, 0.9f}, std::move(command));
    }
    // Counts the images whose scene objects are active. The sprite needs a pool by then, so call
    // this after a burst has used it.
    int ActiveItems(const engine::SpritePtr& sprite) const {
        int active = 0;
        for (const auto& item : panel->PoolOf(sprite)->ItemList)
            if (item.Trans && item.Trans->GetSceneObject().ActiveSelf()) ++active;
        return active;
    }

    std::shared_ptr<const tarnwick::CurvesConfig> curves;
    engine::CompositeDisposable subscriptions;
    UIPFlyingItems* panel = nullptr;
    engine::SpritePtr coin, gem;
};

TEST_F(FlyingItems, EveryItemArrivesOnceBetweenTheWholeAndTheLongestHeadStart) {
    // The second round flies 7 items from the pool the first one used, which also shows that the
    // first burst gave its range back.
    for (int n : {1, 7}) {
        SCOPED_TRACE(n);
        std::vector<double> arrivals;
        const double start = engine::Time::TimeSinceStart();
        Fly(coin, n, 0.5f, Counter(arrivals));
        EXPECT_EQ(ActiveItems(coin), n);
        // 60 frames of 1/60 s make one second, well past the latest arrival allowed below.
        Step(60, 1.0 / 60);
        ASSERT_EQ(int(arrivals.size()), n);
        for (double at : arrivals) {
            EXPECT_GE(at - start, 0.5 - 1e-6);
            // The latest arrival is 0.5 s plus a tenth of it, 0.55 s, and one frame more because
            // arrivals are noticed on frames: about 0.567 s in all.
            EXPECT_LE(at - start, 0.55 + 1.0 / 60 + 1e-6);
        }
        EXPECT_EQ(ActiveItems(coin), 0);
        EXPECT_TRUE(panel->PoolOf(coin)->ActiveRanges.Active().empty());
    }
}

TEST_F(FlyingItems, PoolsGrowByPowersOfTwoAndReuseTheFreedFront) {
    std::vector<double> arrivals;
    Fly(coin, 3, 0.5f, Counter(arrivals));  // the first sprite takes the 32 images made at creation
    EXPECT_EQ(panel->PoolOf(coin)->ItemList.size(), 32u);

    Fly(gem, 5, 0.5f, Counter(arrivals));
    EXPECT_EQ(panel->PoolOf(gem)->ItemList.size(), 8u);
    Step(10);
    // The 8 images hold {0, 5}, so 3 are free and 4 are needed. The pool grows by PoolGrowth(4) =
    // 4 to 12, and the new range {5, 9} runs across old and new images.
    Fly(gem, 4, 1.0f, Counter(arrivals));  // 3 free < 4
    const auto* pool = panel->PoolOf(gem);
    EXPECT_EQ(pool->ItemList.size(), 12u);
    EXPECT_EQ(pool->ActiveRanges.Active(), (std::vector<Int2>{{0, 5}, {5, 9}}));
    Step(30);  // the first burst of gems has ended, the second flies on
    EXPECT_EQ(pool->ActiveRanges.Active(), (std::vector<Int2>{{5, 9}}));
    // The front {0, 5} is free again while {5, 9} still flies, so this burst fits there without
    // growth and is listed first.
    Fly(gem, 5, 0.5f, Counter(arrivals));
    EXPECT_EQ(pool->ActiveRanges.Active(), (std::vector<Int2>{{0, 5}, {5, 9}}));
    // Takes the last three images, 9 to 11. The pool is now full to the last item and still has
    // 12.
    Fly(gem, 3, 0.5f, Counter(arrivals));
    EXPECT_EQ(pool->ActiveRanges.Active(), (std::vector<Int2>{{0, 5}, {5, 9}, {9, 12}}));
    EXPECT_EQ(pool->ItemList.size(), 12u);
    Step(120);
    // Every burst of both sprites shares the one vector: 3 + 5 + 4 + 5 + 3 = 20 arrivals.
    EXPECT_EQ(arrivals.size(), 3u + 5 + 4 + 5 + 3);
}

TEST_F(FlyingItems, AFirstBurstLargerThanTheStartImagesGrowsThePool) {
    std::vector<double> arrivals;
    Fly(coin, 40, 0.4f, Counter(arrivals));
    // Growth follows the size of the burst, not the shortage: 40 items lack only 8 images, yet
    // PoolGrowth(40) = 64 are added to the 32.
    EXPECT_EQ(panel->PoolOf(coin)->ItemList.size(), 32u + 64u);
    EXPECT_EQ(ActiveItems(coin), 40);
    Step(40);
    EXPECT_EQ(arrivals.size(), 40u);
}

TEST_F(FlyingItems, ADurationOfZeroOrLessDeliversEveryArrivalAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        std::vector<double> arrivals;
        Fly(gem, 6, duration, Counter(arrivals));
        // No Step comes before these checks, so the arrivals, the deactivation and the release of
        // the range all happen inside the call.
        EXPECT_EQ(arrivals.size(), 6u);
        EXPECT_EQ(ActiveItems(gem), 0);
        EXPECT_TRUE(panel->PoolOf(gem)->ActiveRanges.Active().empty());
    }
}

TEST_F(FlyingItems, AHideStopsTheFlightReleasesItsRangeAndDeactivatesItsImages) {
    std::vector<double> arrivals;
    Fly(gem, 5, 1.0f, Counter(arrivals));
    Step(20);
    EXPECT_EQ(ActiveItems(gem), 5);
    Start(manager->HidePanel(panel, false));
    // Also checked without a Step: the hide clears the flight at once instead of leaving it to the
    // next frame.
    EXPECT_EQ(ActiveItems(gem), 0);
    EXPECT_TRUE(panel->PoolOf(gem)->ActiveRanges.Active().empty());
    // Leaves the stopped burst ample time to arrive, which it must not do.
    Step(120);
    EXPECT_TRUE(arrivals.empty());
    // Shown again, the freed images fly once more.
    Start(manager->ShowPanel<UIPFlyingItems>(false));
    Fly(gem, 5, 0.2f, Counter(arrivals));
    // The range starts at 0 again, which it could not if the stopped burst still held its items.
    EXPECT_EQ(panel->PoolOf(gem)->ActiveRanges.Active(), (std::vector<Int2>{{0, 5}}));
    Step(30);
    // Five and not ten: the arrivals of the stopped burst are dropped, not postponed.
    EXPECT_EQ(arrivals.size(), 5u);
}

}  // namespace
