// The car fleet: the pay per trip, road segments, the reveal, a city without a reachable
// neighbour, and the pay of a boosted trip.
#include <gtest/gtest.h>

#include "game/world/WorldFixture.h"
#include "game/world/components/CCar.h"
#include "game/world/components/CMergeable.h"

namespace {

using tarnwick::ESCarBehaviour;

TEST(TripIncomeTest, PaysTheTruncatedHundredthsTimesIncomeThenThreePointOnePerGrade) {
    struct Case {
        float duration;
        int carIncome;
        int grade;
        long expected;
    };
    const std::vector<Case> cases = {
        {2.5f, 2, 0, 5},
        {2.5f, 2, 1, 15},
        {2.5f, 2, 2, 46},  // 5 x 31 / 10 = 15, 15 x 31 / 10 = 46
        {0.49f, 2, 0, 0},  // 49 x 2 < 100
        {0.49f, 2, 3, 0},
        // A fractional hundredth is dropped before the income multiplies it, never rounded up.
        {2.567f, 100, 0, 256},   // 256.7 hundredths
        {2.567f, 100, 1, 793},   // 256 x 31 / 10 = 793.6
        {0.999f, 1000, 0, 990},  // 99.9 hundredths
        {1.2345f, 7, 0, 8},      // 123 x 7 / 100 = 8.61
    };
    for (const Case& c : cases)
        EXPECT_EQ(ESCarBehaviour::TripIncome(c.duration, mpz_class(c.carIncome), c.grade), c.expected)
            << c.duration << " s at grade " << c.grade;
    // An amount past 64 bits stays exact.
    const mpz_class huge("100000000000000000000000000");
    EXPECT_EQ(ESCarBehaviour::TripIncome(1.0f, huge, 0), huge);
}

TEST(RoadSegmentsTest, RoundHalvesToEvenAndStayInsideTheBuffer) {
    EXPECT_EQ(ESCarBehaviour::SegmentsFor(2.5f), 12);  // 12.5
    EXPECT_EQ(ESCarBehaviour::SegmentsFor(1.5f), 8);   // 7.5
    EXPECT_EQ(ESCarBehaviour::SegmentsFor(1.0f), 5);
    EXPECT_EQ(ESCarBehaviour::SegmentsFor(40.0f), ESCarBehaviour::RoadBufferSize - 1);
}

class FleetTest : public world_test::WorldTest {
protected:
    bool Shown(int slot) {
        tarnwick::CCar* car = fleet->CarOfSlot(slot);
        return car && car->GetSceneObject().ActiveSelf();
    }
};

TEST_F(FleetTest, CarsAppearOneByOneThreeTenthsOfASecondApart) {
    PrepareSlots({0, -1, 1});
    ASSERT_NE(Boot(MakeContinent({2})), nullptr);
    AddFleet();
    Run(0.78);
    EXPECT_FALSE(Shown(0));
    Run(0.05);  // 0.5 + 0.3 x 1
    EXPECT_TRUE(Shown(0));
    Run(0.6);  // 0.5 + 0.3 x 3 = 1.4
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
}

TEST_F(FleetTest, ACarAtACityWithoutAReachableNeighbourWaitsAndDrivesOnceOneOpens) {
    PrepareSlots({0});
    tarnwick::CContinent* continent = MakeContinent({1});
    tarnwick::CCity* far = areas[0]->Cities[1].Get();
    far->GetSceneObject().SetActive(false);
    ASSERT_NE(Boot(continent), nullptr);
    AddFleet();
    const mpz_class before = data->Money.Value();
    Run(6);  // would hang in the route choice
    EXPECT_EQ(data->Money.Value(), before);
    far->GetSceneObject().SetActive(true);
    Run(5);
    EXPECT_GT(data->Money.Value(), before);
}

TEST_F(FleetTest, ABoostedTripPaysForTheRoutesOwnDuration) {
    PrepareSlots({0});
    tarnwick::CContinent* continent = MakeContinent({1});
    // Four units at the authored 1.6 units/s: a 2.5 s trip, worth 5 at grade 0 with income 2.
    areas[0]->Cities[1]->GetSceneObject().GetTransform().SetPosition({4, 0, 0});
    ASSERT_NE(Boot(continent), nullptr);
    ASSERT_EQ(data->CarIncome.Value(), 2);
    AddFleet();
    Run(1.0);
    std::vector<mpz_class> paid;
    mpz_class last = data->Money.Value();
    data->Money.Subscribe([&](const mpz_class& v) {
        if (v != last) paid.push_back(v - last);
        last = v;
    });
    for (int i = 0; i < 8 * 60; ++i) {
        world->BoostSpeed();  // a tap every frame holds the trip time at 1 s
        Step();
    }
    ASSERT_GE(paid.size(), 2u);
    for (const mpz_class& p : paid) EXPECT_EQ(p, 5);
}

TEST_F(FleetTest, ThreeCarsMergeIntoOneOfTheNextGrade) {
    PrepareSlots({0, 0, 0});
    ASSERT_NE(Boot(MakeContinent({2})), nullptr);
    AddFleet();
    auto* merge = engine::SceneObject::Create("Merge")->AddComponent<tarnwick::ESCarMerge>();
    merge->_movementAndRotationCurve = tarnwick::WorldCurves::Authored().mergeMovement;
    merge->_scaleCurve = tarnwick::WorldCurves::Authored().mergeScale;
    Run(2);
    ASSERT_EQ(world->GetLevelAvailableForMerge(), 0);
    ASSERT_TRUE(world->MergeCars(0));
    EXPECT_TRUE(world->MergeInProgress.Value());
    Run(1.2);
    EXPECT_FALSE(world->MergeInProgress.Value());
    // The target is the last car to start driving: slot 2.
    EXPECT_EQ(Slot(2), 1);
    EXPECT_EQ(Slot(0), -1);
    EXPECT_EQ(Slot(1), -1);
    EXPECT_EQ(store->GetInt(tarnwick::MData::CarSlotKey(0), 7), -1);
    EXPECT_EQ(store->GetInt(tarnwick::MData::CarSlotKey(2), 7), 1);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(2));
    Run(0.6);
    EXPECT_FLOAT_EQ(fleet->CarOfSlot(2)->GetSceneObject().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(FleetTest, AMergeDuringAPauseCancelsThatTripsPay) {
    PrepareSlots({0, 0, 0});
    ASSERT_NE(Boot(MakeContinent({2})), nullptr);
    AddFleet();
    auto* merge = engine::SceneObject::Create("Merge")->AddComponent<tarnwick::ESCarMerge>();
    merge->_movementAndRotationCurve = tarnwick::WorldCurves::Authored().mergeMovement;
    merge->_scaleCurve = tarnwick::WorldCurves::Authored().mergeScale;
    Run(2);
    // Roads of one unit have 5 segments: a car has arrived and waits while its road shows one
    // point and its dotted road all six.
    auto pausing = [&](int slot) {
        tarnwick::CCar* car = fleet->CarOfSlot(slot);
        return car->RoadLine->PositionCount() == 1 && car->DashLine->PositionCount() == 6;
    };
    int frames = 0;
    while (!(pausing(0) && !pausing(2)) && frames < 60 * 60) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(pausing(0) && !pausing(2));
    ASSERT_TRUE(world->MergeCars(0));  // slot 2 is the target, slots 0 and 1 fly into it
    // From here no drive can end: only a car that waits at a city could still be paid.
    const mpz_class before = data->Money.Value();
    for (int i = 0; i < 150; ++i) {
        fleet->mySpeednums->nums = 1e6f;
        Step();
    }
    EXPECT_EQ(data->Money.Value(), before);
    EXPECT_EQ(Slot(2), 1);
}

}  // namespace
