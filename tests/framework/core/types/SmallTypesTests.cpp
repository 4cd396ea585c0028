// Int2, NumberSet and QuaternionUtil.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "framework/core/types/Int2.h"
#include "framework/core/types/NumberSet.h"
#include "framework/core/types/QuaternionUtil.h"

namespace {

using quillon::Int2;
using quillon::NumberSet;

// Checks three small helpers on fixed inputs; the tests share no state. Int2 is tried as a grid
// index, a vector and a text. NumberSet is a range from which intervals are cut one after the
// other, and QuaternionUtil is checked by converting forth and back.
TEST(Int2Test, IndexConversionsTruncateTowardZero) {
    const Int2 size{3, 10};
    // x = 7 % 3 = 1 and y = 7 / 3 = 2, so only the width enters; a negative index keeps its sign
    // in both parts.
    EXPECT_EQ(Int2::FromInt(7, size), Int2(1, 2));
    EXPECT_EQ(Int2::FromInt(-7, size), Int2(-1, -2));
    EXPECT_EQ(Int2(1, 2).ToInt(size), 7);
    EXPECT_EQ(Int2(1, 2).ToInt(3), 7);
    EXPECT_EQ(Int2(engine::Vector2(-1.7f, 2.9f)), Int2(-1, 2));
    EXPECT_EQ(Int2(2, 3) * engine::Vector2(0.5f, 2), engine::Vector2(1, 6));
    EXPECT_EQ(Int2(7, -7) / Int2(2, 2), Int2(3, -3));
    EXPECT_TRUE(Int2(2, 0).CheckIfInBounds(Int2(3, 1)));
    // The size itself is already outside: valid x runs from 0 to 2.
    EXPECT_FALSE(Int2(3, 0).CheckIfInBounds(Int2(3, 1)));
    EXPECT_FALSE(Int2(0, -1).CheckIfInBounds(quillon::Array2D<int>(3, 1)));
    EXPECT_EQ(Int2(3, 4).magnitute(), 5.0f);
    EXPECT_EQ(Int2(3, -4).ToStringRaw(), "(3:-4)");
    EXPECT_EQ(Int2(3, -4).ToString(), "(<color=red><b>3</b></color>:<color=#00db03><b>-4</b></color>)");
}

TEST(NumberSetTest, ExclusionsSplitTrimAndRemoveInCreationOrder) {
    engine::LogCapture log;
    NumberSet set(10, 0);
    using V = std::vector<NumberSet::Interval>;
    EXPECT_EQ(set.IncludedIntervals(), (V{{0, 10}}));
    set.ExcludeInterval(3, 5);
    EXPECT_EQ(set.IncludedIntervals(), (V{{0, 3}, {5, 10}}));
    // Covers {0, 3} completely, so that interval is removed rather than trimmed, and ends short of
    // 5, so the second is untouched.
    set.ExcludeInterval(-1, 4);
    EXPECT_EQ(set.IncludedIntervals(), (V{{5, 10}}));
    set.ExcludeInterval(5, 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[NumberSet]: Couldn't exclude interval."));
    EXPECT_EQ(set.IncludedIntervals(), (V{{5, 10}}));
    EXPECT_EQ(set.GetLargestInterval(), (NumberSet::Interval{5, 10}));

    NumberSet point(2, 2);
    point.ExcludeInterval(100, 200);
    EXPECT_TRUE(point.IncludedIntervals().empty());
    EXPECT_FALSE(point.GetLargestInterval().has_value());
}

TEST(QuaternionUtilTest, IntegrationAndDerivativesAgree) {
    const engine::Quaternion q = engine::Quaternion::AngleAxis(30, {0, 1, 0});
    EXPECT_EQ(quillon::QuaternionUtil::IntegrateRotation(q, {0, 3, 0}, 0), q);
    const engine::Vector3 w{0.5f, -1, 2};
    const engine::Vector3 back =
        quillon::QuaternionUtil::DerivToAngVel(q, quillon::QuaternionUtil::AngVelToDeriv(q, w));
    EXPECT_NEAR(back.x, w.x, 1e-5);
    EXPECT_NEAR(back.y, w.y, 1e-5);
    EXPECT_NEAR(back.z, w.z, 1e-5);
    const engine::Quaternion stepped = quillon::QuaternionUtil::IntegrateRotation(q, {0, 1, 0}, 0.01f);
    // A plain first-order step would leave a length of sqrt(1 + 0.005^2), about 1.0000125, outside
    // this tolerance, so the result must be normalised.
    EXPECT_NEAR(std::sqrt(engine::Quaternion::Dot(stepped, stepped)), 1.0f, 1e-6);
}

}  // namespace
