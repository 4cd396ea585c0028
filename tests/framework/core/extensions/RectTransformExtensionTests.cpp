// Rectangles and boxes of rect transforms, under rotated and scaled parents.
#include "framework/core/extensions/RectTransformExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "support/EngineFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using quillon::RectTransformExtension;

// Checks bounds, overlap and world rectangles of rect transforms against values worked out by
// hand. Rect builds each transform with its origin in its lower-left corner, and tests then rotate
// or scale some of the parents. The bounds test follows one box into three different spaces, while
// the overlap test uses a scaled parent to separate world size from the transform's own size.
class RectTransformExtensionTest : public testing_support::EngineTest {
protected:
    // Anchored and pivoted at the lower-left corner of its parent, so its corners are plain numbers.
    RectTransform& Rect(const std::string& name, engine::SceneObject* parent, Vector2 position,
                        Vector2 size) {
        auto* object = engine::SceneObject::Create(name);
        // A null parent leaves the object as a root.
        if (parent) object->SetParent(parent);
        RectTransform& rt = RectTransform::Of(*object);
        // With both anchors on one point, the size delta is the size itself and the anchored
        // position is the offset from the parent's corner to the pivot.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
    static void ExpectVector(Vector3 actual, Vector3 expected, const char* what) {
        // The tolerance absorbs the rounding of rotations, which don't give exact zeros and ones.
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }
};

TEST_F(RectTransformExtensionTest, RelativeBoundsUndoARotatedAndScaledParent) {
    RectTransform& frame = Rect("frame", nullptr, {0, 0}, {400, 400});
    RectTransform& panel = Rect("panel", &frame.GetSceneObject(), {100, 50}, {100, 100});
    panel.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    // The scales differ per axis, so applying scale and rotation in the wrong order, or mixing up
    // the axes, changes the result.
    panel.GetTransform().SetLocalScale({2, 3, 1});
    // Local corners (5, 5) to (15, 25); in the world (x, y) becomes (100 - 3y, 50 + 2x).
    RectTransform& badge = Rect("badge", &panel.GetSceneObject(), {5, 5}, {10, 20});

    const auto inPanel =
        RectTransformExtension::CalculateRelativeRectTransformBounds(badge, panel.GetTransform());
    // The parent's own rotation and scale cancel out, leaving the plain local corners.
    ExpectVector(inPanel.Min(), {5, 5, 0}, "min in the parent");
    ExpectVector(inPanel.Max(), {15, 25, 0}, "max in the parent");

    const auto inFrame =
        RectTransformExtension::CalculateRelativeRectTransformBounds(badge, frame.GetTransform());
    // The corner (5, 5) lands on (85, 60) and (15, 25) on (25, 80). The turn swaps which corner
    // holds the smaller x, so minimum and maximum must be taken per axis and not carried over from
    // the local corners.
    ExpectVector(inFrame.Min(), {25, 60, 0}, "min in the root");
    ExpectVector(inFrame.Max(), {85, 80, 0}, "max in the root");

    // Relative to a plain transform turned back by -90 degrees and halved.
    auto* viewer = engine::SceneObject::Create("viewer");
    viewer->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, -90));
    viewer->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    viewer->GetTransform().SetLocalPosition({0, 0, 10});
    // Its local (x, y, z) of a world point is (-2y, 2x, 2(z - 10)).
    const auto inViewer =
        RectTransformExtension::CalculateRelativeRectTransformBounds(badge, viewer->GetTransform());
    // The world box spans x 25 to 85 and y 60 to 80 at z 0. So x runs from -2 * 80 to -2 * 60, y
    // from 2 * 25 to 2 * 85, and z is 2 * (0 - 10).
    ExpectVector(inViewer.Min(), {-160, 50, -20}, "min in a turned transform");
    ExpectVector(inViewer.Max(), {-120, 170, -20}, "max in a turned transform");
}

TEST_F(RectTransformExtensionTest, OverlapsUseTheBottomLeftCornerWithTheUnscaledSize) {
    RectTransform& frame = Rect("frame", nullptr, {0, 0}, {400, 400});
    engine::SceneObject* root = &frame.GetSceneObject();
    RectTransform& a = Rect("a", root, {0, 0}, {10, 10});
    RectTransform& touching = Rect("touching", root, {10, 0}, {10, 10});
    RectTransform& inside = Rect("inside", root, {9, 9}, {10, 10});
    RectTransform& scaledParent = Rect("scaled", root, {200, 200}, {100, 100});
    scaledParent.GetTransform().SetLocalScale({4, 4, 1});
    RectTransform& far = Rect("far", &scaledParent.GetSceneObject(), {0, 0}, {10, 10});  // world 200..240
    RectTransform& probe = Rect("probe", root, {235, 235}, {2, 2});

    struct Case {
        const char* what;
        const RectTransform& source;
        const RectTransform& target;
        bool overlap;
        bool centre;
    };
    // The second and third cases are the same pair swapped. CheckOverlap gives true both ways, but
    // CheckCenterOverlap tests only a 1 by 1 square at the source's position: at (0, 0) it misses
    // the other rectangle, at (9, 9) it lies in the corner of a. In the last case far counts as
    // 200 to 210, so the probe at 235 misses it although it lies within the scaled area.
    for (const Case& c : std::vector<Case>{
             {"edges that only touch", a, touching, false, false},
             {"a corner inside", a, inside, true, false},
             {"the position's unit square inside", inside, a, true, true},
             {"scale is left out of the size", probe, far, false, false},
         }) {
        EXPECT_EQ(RectTransformExtension::CheckOverlap(c.source, c.target), c.overlap) << c.what;
        EXPECT_EQ(RectTransformExtension::CheckCenterOverlap(c.source, c.target), c.centre) << c.what;
    }

    // Unlike the overlap checks, this one includes the parent's scale: 10 * 4 = 40 per side, then
    // times the factors given, 40 * 0.5 = 20 wide and 40 * 2 = 80 high. The corner stays where it
    // is.
    const engine::Rect world = RectTransformExtension::GetWorldRect(far, {0.5f, 2});
    EXPECT_EQ(world, engine::Rect(200, 200, 20, 80));
}

}  // namespace
