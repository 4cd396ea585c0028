// Look rotations (left-handed, +y up), Euler angles and length-limited turns.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(LookRotationTest, PointsForwardAlongTheDirectionWithUpKeptUp) {
    // Most of these are not unit length, which is why the result is compared with the normalized
    // direction. The last one needs a half turn.
    const std::vector<Vector3> directions = {{0, 0, 1}, {1, 0, 0}, {-1, 0, -1}, {0.3f, -0.5f, 2}, {0, 0, -1}};
    for (Vector3 d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::Forward(), d.Normalized());
        EXPECT_GT((q * Vector3::Up()).y, 0) << "up stays on the upper side";
        // A right axis that stays level means the turn has no roll.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0, 1e-4f) << "no roll";
    }
}

TEST(LookRotationTest, PositiveYawTurnsForwardTowardsRight) {
    EXPECT_NEAR(Quaternion::LookRotation({1, 0, 0}).EulerAngles().y, 90, 1e-3f);
    // A quarter turn to the left reads as 270, not -90, since angles are given within 0 to 360.
    EXPECT_NEAR(Quaternion::LookRotation({-1, 0, 0}).EulerAngles().y, 270, 1e-3f);
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
}

TEST(LookRotationTest, ZeroDirectionGivesIdentityAndUpAlongForwardStillLooks) {
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
    // Looking straight up or down leaves the default up direction of no use for fixing the roll,
    // so only the forward axis is checked.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::Forward(), {0, 1, 0});
    ExpectNear(Quaternion::LookRotation({0, -3, 0}) * Vector3::Forward(), {0, -1, 0});
}

TEST(EulerAnglesTest, InvertsEulerWithinZeroTo360) {
    const std::vector<Vector3> angles = {{0, 0, 0}, {10, 20, 30}, {0, 350, 0}, {300, 45, 0}, {15, 180, 5}};
    // Several Euler triples can describe one rotation; these rows are ones that come back
    // unchanged. The pitch of 300 stands for -60 degrees.
    for (Vector3 e : angles) ExpectNear(Quaternion::Euler(e).EulerAngles(), e, 2e-3f);
    ExpectNear(Quaternion::Euler(0, -90, 0).EulerAngles(), {0, 270, 0}, 2e-3f);
}

TEST(RotateTowardsTest, TurnsByAtMostTheAngleAndMovesTheLengthByAtMostTheStep) {
    // The target is 90 degrees away and 3 long. The turn stops at 0.5 radians, about 28.6 degrees,
    // and the length grows from 1 by the full step to 2.
    const Vector3 turned = Vector3::RotateTowards({0, 0, 1}, {3, 0, 0}, 0.5f, 1);
    EXPECT_NEAR(Vector3::Angle(turned, {0, 0, 1}), 0.5f * 57.2957795f, 1e-2f);
    EXPECT_NEAR(turned.Magnitude(), 2, 1e-4f);
    EXPECT_NEAR(turned.y, 0, 1e-5f);
    EXPECT_GT(turned.x, 0) << "towards the target, in the plane of both";
    // Within the limits it lands on the target.
    ExpectNear(Vector3::RotateTowards({0, 0, 1}, {1, 0, 1}, 1, 1), {1, 0, 1});
}

TEST(RotateTowardsTest, OppositeDirectionsTurnAboutTheVerticalAndZeroMovesStraight) {
    // Opposite vectors share no single plane to turn in, so the vertical is used as the axis. A
    // quarter turn then ends on the x axis.
    const Vector3 turned = Vector3::RotateTowards({0, 0, 1}, {0, 0, -1}, 1.5707964f, 0);
    EXPECT_NEAR(turned.y, 0, 1e-4f);
    // Either side is accepted, so only the size of x is checked.
    EXPECT_NEAR(std::fabs(turned.x), 1, 1e-4f);
    // A zero vector has no direction to turn from or to, so the angle limit plays no part and only
    // the length step counts: 0 + 1 = 1, and below 2 - 0.5 = 1.5.
    ExpectNear(Vector3::RotateTowards({0, 0, 0}, {0, 0, 3}, 0.1f, 1), {0, 0, 1});
    ExpectNear(Vector3::RotateTowards({0, 0, 2}, {0, 0, 0}, 0.1f, 0.5f), {0, 0, 1.5f});
}

}  // namespace
