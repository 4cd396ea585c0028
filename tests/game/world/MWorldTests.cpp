// The world manager: the first car, the merge grade, merges with too few cars, the regions rule
// and the tap boost.
#include <gtest/gtest.h>

#include "game/world/WorldFixture.h"
#include "game/world/components/CMergeable.h"

namespace {

using tarnwick::UnlockState;

class MWorldTest : public world_test::WorldTest {};

TEST_F(MWorldTest, AFreshSaveGetsOneCarOfGradeZeroInSlotZero) {
    ASSERT_NE(Boot(MakeContinent({3})), nullptr);
    EXPECT_EQ(Slot(0), 0);
    EXPECT_EQ(Slot(1), -1);
    EXPECT_EQ(store->GetInt(tarnwick::MData::CarSlotKey(0), -1), 0);
}

TEST_F(MWorldTest, MergeGradeIsTheLowestBelowTheTopHeldThreeTimes) {
    struct Case {
        std::vector<int> slots;
        int expected;
    };
    const std::vector<Case> cases = {
        {{2, -1, 0, 0, 0, 2, 2}, 0},  // grade 2 also has three, the lower one wins
        {{1, 1, 2, 2, 0, 0}, -1},     // no grade with three cars
        {{7, 7, 7}, -1},              // the top grade never merges
        {{7, 7, 7, 6, 6, 6}, 6},
    };
    ASSERT_NE(Boot(MakeContinent({3})), nullptr);
    for (const Case& c : cases) {
        for (int i = 0; i < tarnwick::MData::CarSlotCount; ++i)
            SetSlot(i, i < static_cast<int>(c.slots.size()) ? c.slots[static_cast<std::size_t>(i)] : -1);
        EXPECT_EQ(world->GetLevelAvailableForMerge(), c.expected) << ::testing::PrintToString(c.slots);
    }
    SetSlot(0, 2);
    SetSlot(1, -1);
    world->SpawnCar();
    EXPECT_EQ(Slot(1), 0);
}

TEST_F(MWorldTest, AMergeWithFewerThanThreeDrivingCarsStartsNothing) {
    ASSERT_NE(Boot(MakeContinent({3})), nullptr);
    // Two driving cars of grade 0.
    std::vector<tarnwick::CCar*> cars;
    for (int i = 0; i < 2; ++i) {
        auto* object = engine::SceneObject::Create("car");
        auto* car = object->AddComponent<tarnwick::CCar>();
        object->AddComponent<tarnwick::CMergeable>();
        car->BindGrade(*data, i);
        cars.push_back(car);
    }
    SetSlot(1, 0);
    int merges = 0;
    for (auto* car : cars) car->OnMerge.Subscribe([&](engine::Ref<tarnwick::CCar>) { ++merges; });
    EXPECT_FALSE(world->MergeCars(0));
    EXPECT_FALSE(world->MergeInProgress.Value());
    EXPECT_EQ(merges, 0);
    EXPECT_FALSE(world->MergeCars(-1));
    EXPECT_FALSE(world->MergeInProgress.Value());
}

TEST_F(MWorldTest, RegionsOpenedFollowsTheRegionHoldingTheLastOpenedArea) {
    ASSERT_NE(Boot(MakeContinent({3, 4})), nullptr);
    const std::vector<std::pair<int, int>> table = {{0, 1}, {2, 1}, {3, 1}, {4, 2},
                                                    {7, 2}, {8, 2}, {2, 1}, {9, 1}};
    for (auto [areas, regions] : table) {
        data->AreasOpened = areas;
        EXPECT_EQ(data->RegionsOpened.Value(), regions) << "areas " << areas;
    }
    data->AreasOpened = 3;
    world->UnlockArea();  // followers run inside the setter
    EXPECT_EQ(data->RegionsOpened.Value(), 2);
    EXPECT_EQ(OnDisk()->GetInt("AreasOpened", -1), 4);
}

TEST_F(MWorldTest, TwoTapsHalfASecondApartKeepTheBoostUntilTwoSecondsAfterTheSecond) {
    auto assets = game_test::AuthoredAssets();
    auto core = std::make_shared<tarnwick::CoreConfig>(*assets.coreConfig);
    core->TapSpeedDuration = 2;
    assets.coreConfig = core;
    ASSERT_NE(Boot(MakeContinent({3}), assets), nullptr);
    AddFleet(false);
    Step(2);
    fleet->mySpeednums->nums = 4;
    std::vector<bool> seen;
    world->SpeedIncreased.Subscribe([&](bool v) { seen.push_back(v); });
    world->BoostSpeed();
    Step(2);
    EXPECT_FLOAT_EQ(fleet->mySpeednums->nums, 1);
    Run(0.5);
    world->BoostSpeed();  // remembers 1, the value the running boost left
    Run(1.9);
    EXPECT_TRUE(world->SpeedIncreased.Value());
    Run(0.25);
    EXPECT_FALSE(world->SpeedIncreased.Value());
    EXPECT_FLOAT_EQ(fleet->mySpeednums->nums, 1);
    // false at once, true from the first tap, false once: the first boost's end never ran.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
