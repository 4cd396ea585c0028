// Anchors, pivot, offsets, world corners, world-to-local, re-parenting and sibling order.
#include <gtest/gtest.h>

#include "UIFixture.h"

using namespace engine;

namespace ui_test {
namespace {

class RectTransformTest : public UITest {};

// The z of the corner is ignored; the tolerance takes up rounding from scale and rotation.
void ExpectNear(Vector3 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST_F(RectTransformTest, StretchedOffsetsAndCornersFollowTheParent) {
    SceneObject* o = CreateUIObject("o", canvas);
    auto& rt = RectTransform::Of(*o);
    rt.SetAnchors({0, 0}, {1, 1});
    // The minimum offset counts from the lower-left anchor and the maximum from the upper-right
    // one, so negative maxima pull the edges inwards: the width is 720 - 10 - 30 = 680, the height
    // 1280 - 20 - 40 = 1220.
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    CollectUIGraphics();
    EXPECT_EQ(rt.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt.OffsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rt.Size(), Vector2(680, 1220));
    // Corners run clockwise: lower left, upper left, upper right, lower right.
    auto c = rt.GetWorldCorners();
    ExpectNear(c[0], {10, 20});
    ExpectNear(c[1], {10, 1240});
    ExpectNear(c[2], {690, 1240});
    ExpectNear(c[3], {690, 20});
    // A bottom offset change keeps the horizontal one (what the button widget relies on).
    rt.SetOffsetMin({rt.OffsetMin().x, 18});
    EXPECT_EQ(rt.OffsetMin(), Vector2(10, 18));
    EXPECT_EQ(rt.OffsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionTable) {
    struct Case {
        Vector2 anchor, pivot, pos, size;
        Vector2 lowerLeft;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615}},
        {{0, 0}, {0, 0}, {5, 6}, {100, 50}, {5, 6}},
        {{1, 1}, {1, 1}, {-10, -10}, {100, 50}, {610, 1220}},
        {{0, 1}, {0.5f, 0.5f}, {50, -25}, {100, 50}, {0, 1230}},
    };
    // The lower-left corner is anchor * canvas size + position - pivot * size. The last row gives
    // (0, 1280) + (50, -25) - (50, 25) = (0, 1230).
    for (const auto& k : cases) {
        SceneObject* o = CreateUIObject("o", canvas);
        auto& rt = RectTransform::Of(*o);
        // Both anchors on one point leave no stretch, so the size delta set below is the size
        // itself.
        rt.SetAnchors(k.anchor, k.anchor);
        rt.SetPivot(k.pivot);
        rt.SetSizeDelta(k.size);
        rt.SetAnchoredPosition(k.pos);
        CollectUIGraphics();
        ExpectNear(rt.GetWorldCorners()[0], k.lowerLeft);
        EXPECT_EQ(rt.AnchoredPosition(), k.pos);
    }
}

TEST_F(RectTransformTest, ScaleRotationAndWorldToLocal) {
    SceneObject* o = CreateUIObject("o", canvas, {0, 0}, {100, 100});
    auto& rt = RectTransform::Of(*o);
    o->GetTransform().SetLocalScale({2, 2, 1});
    o->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    CollectUIGraphics();
    auto c = rt.GetWorldCorners();
    ExpectNear(c[0], {460, 540});  // lower-left turned a quarter to the right of the centre
    // The point is 50 above the centre; undoing the quarter turn gives (50, 0), and undoing the
    // scale of 2 gives (25, 0).
    const Vector2 local = rt.WorldToLocal({360, 690});
    EXPECT_NEAR(local.x, 25, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // Half the width on screen is 50 * 2 = 100, so 95 is inside and 105 is not.
    EXPECT_TRUE(rt.ContainsScreenPoint({360 + 95, 640}));
    EXPECT_FALSE(rt.ContainsScreenPoint({360 + 105, 640}));
}

TEST_F(RectTransformTest, ALocalPositionWrittenToTheTransformIsTakenOver) {
    SceneObject* o = CreateUIObject("o", canvas, {0, 0}, {100, 100});
    auto& rt = RectTransform::Of(*o);
    o->GetTransform().SetLocalPosition({30, 40, 0});
    // No CollectUIGraphics comes before this read, so the written position must show without one.
    EXPECT_EQ(rt.AnchoredPosition(), Vector2(30, 40));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacementAndSiblingsOrderDrawing) {
    SceneObject* a = Panel("a", canvas, {200, 200}, {100, 100});
    SceneObject* b = Panel("b", canvas, {500, 900}, {300, 300});
    b->GetTransform().SetLocalScale({2, 2, 1});
    SceneObject* child = Panel("child", a, {220, 210}, {40, 40});
    const auto before = RectTransform::Of(*child).GetWorldCorners();
    // The new parent is scaled by 2, so the child has to make up for it to keep its corners at x
    // 200..240, y 190..230.
    RectTransform::Of(*child).SetParent(b);
    CollectUIGraphics();
    const auto after = RectTransform::Of(*child).GetWorldCorners();
    EXPECT_EQ(child->Parent(), b);
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], Vector2(before[i]));
    AddImage(a);
    AddImage(b);
    // Each call collects afresh, so the names follow the current drawing order. The child has no
    // image and does not appear.
    auto names = [] {
        std::vector<std::string> out;
        for (auto& e : CollectUIGraphics()) out.push_back(e.graphic->GetSceneObject().Name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    a->SetAsLastSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(RectTransformTest, CanvasScalerFitsTheDesignResolution) {
    Screen::SetSize(1080, 1920);
    SceneObject* o = CreateUIObject("o", canvas);
    RectTransform::Of(*o).Stretch();
    CollectUIGraphics();
    // Both axes agree: 1080 / 720 = 1920 / 1280 = 1.5. Size stays in design units while corners
    // are in screen pixels.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 1.5f);
    EXPECT_EQ(RectTransform::Of(*o).Size(), Vector2(720, 1280));
    ExpectNear(RectTransform::Of(*o).GetWorldCorners()[2], {1080, 1920});
}

}  // namespace
}  // namespace ui_test
