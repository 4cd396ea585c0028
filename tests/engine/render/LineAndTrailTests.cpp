#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::LineStyle;
using engine::Vector2;
using engine::Vector3;

float Spread(const std::vector<engine::LineVertex>& v, std::size_t a, std::size_t b) {
    return (v[a].position - v[b].position).Magnitude();
}

TEST(LineGeometry, AStraightLineIsOneQuadAsWideAsItsWidthsAtEachEnd) {
    LineStyle style;
    style.startWidth = 0.2f;
    style.endWidth = 0.1f;
    const auto v = engine::BuildLine({{0, 0}, {2, 0}}, style);
    ASSERT_EQ(v.size(), 6u);
    // Triangles (a0, a1, b1) and (a0, b1, b0): a0/a1 are the start edge, b0/b1 the end edge.
    EXPECT_NEAR(Spread(v, 0, 1), 0.2f, 1e-5f);
    EXPECT_NEAR(Spread(v, 5, 2), 0.1f, 1e-5f);
    EXPECT_NEAR(v[0].position.y, 0.1f, 1e-5f);  // the left side of a line going right is up
}

TEST(LineGeometry, RepeatedPointsAndSinglePointsDrawNothingExtra) {
    LineStyle style;
    EXPECT_TRUE(engine::BuildLine({}, style).empty());
    EXPECT_TRUE(engine::BuildLine({{1, 1}}, style).empty());
    EXPECT_TRUE(engine::BuildLine({{1, 1}, {1, 1}, {1, 1}}, style).empty());
    EXPECT_EQ(engine::BuildLine({{0, 0}, {0, 0}, {1, 0}, {1, 0}}, style).size(), 6u);
}

TEST(LineGeometry, ASharpTurnNeverSpikesBeyondTheMiterLimit) {
    LineStyle style;
    style.startWidth = style.endWidth = 0.2f;
    const auto v = engine::BuildLine({{0, 0}, {1, 0}, {0, 0.01f}}, style);
    for (const auto& vertex : v) {
        const float toJoint = (vertex.position - Vector2{1, 0}).Magnitude();
        const float toEnds = std::min((vertex.position - Vector2{0, 0}).Magnitude(),
                                      (vertex.position - Vector2{0, 0.01f}).Magnitude());
        EXPECT_LE(std::min(toJoint, toEnds), 0.1f * 2.0f + 1e-4f);
    }
}

TEST(LineGeometry, TilesCutTheLineIntoDrawnPiecesEachTakingTheWholeTexture) {
    LineStyle style;
    style.tileLength = 0.25f;
    style.tileFill = 0.5f;
    // The joint at x = 0.6 cuts the third tile in two.
    const auto v = engine::BuildLine({{0, 0}, {0.6f, 0}, {1, 0}}, style);
    ASSERT_EQ(v.size(), 6u * 5);
    EXPECT_FLOAT_EQ(v[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(v[2].uv.x, 1.0f);
    float drawn = 0;
    for (std::size_t q = 0; q < v.size(); q += 6) drawn += v[q + 2].position.x - v[q].position.x;
    EXPECT_NEAR(drawn, 0.5f, 1e-4f);  // half of every tile along 1 unit
}

class LineRendererTest : public testing_support::EngineTest {};

TEST_F(LineRendererTest, TwoLinesShareOneBufferAndEachShowsItsOwnCount) {
    auto buffer = std::make_shared<engine::LineRenderer::Buffer>(128, Vector3{});
    for (int i = 0; i < 128; ++i) (*buffer)[static_cast<std::size_t>(i)] = {i * 0.1f, 0, 0};
    auto* object = engine::SceneObject::Create("Car");
    auto* road = object->AddComponent<engine::LineRenderer>();
    auto* dots = engine::SceneObject::Create("Dots")->AddComponent<engine::LineRenderer>();
    road->SetSharedPositions(buffer);
    dots->SetSharedPositions(buffer);
    road->SetPositionCount(11);
    dots->SetPositionCount(500);  // more than the buffer holds: clamped
    EXPECT_EQ(road->PositionCount(), 11);
    EXPECT_EQ(dots->PositionCount(), 128);
    EXPECT_EQ(road->WorldGeometry().size(), 6u * 10);
    (*buffer)[5] = {0.5f, 3, 0};  // a change through the buffer shows in both lines
    EXPECT_NE(road->WorldGeometry()[6 * 4 + 2].position.y, 0.0f);
    road->SetPosition(200, {9, 9, 0});  // out of range: ignored
    road->SetPositionCount(0);
    EXPECT_TRUE(road->WorldGeometry().empty());
}

TEST_F(LineRendererTest, ATrailKeepsItsPointsForItsTimeAndStopsGrowingWhenNotEmitting) {
    auto* car = engine::SceneObject::Create("Car");
    auto* trail = car->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.01f);
    for (int i = 0; i < 30; ++i) {  // 0.5 s of driving right
        car->GetTransform().SetPosition({i * 0.1f, 0, 0});
        Step(1, 1.0 / 60);
    }
    const int full = trail->PointCount();
    EXPECT_GE(full, 28);
    EXPECT_LE(full, 31);
    trail->SetEmitting(false);
    Step(15, 1.0 / 60);  // 0.25 s: the older half has aged out, nothing new was added
    EXPECT_LT(trail->PointCount(), full / 2 + 2);
    EXPECT_GT(trail->PointCount(), 0);
    Step(30, 1.0 / 60);
    EXPECT_EQ(trail->PointCount(), 0);
    trail->SetEmitting(true);
    Step(3, 1.0 / 60);
    EXPECT_EQ(trail->PointCount(), 1);  // standing still adds one point only
    car->SetActive(false);
    EXPECT_EQ(trail->PointCount(), 0);
}

}  // namespace
