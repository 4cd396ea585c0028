// Edge pointers: where a pointer sits and how it turns for targets around the area, the area's
// bounds in viewport units, the fades as a target leaves and comes back, one pointer per target,
// a destroyed target, and a hide.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UITestFixture.h"
#include "game/ui/MotionTemplates.h"
#include "game/ui/pointers/UIPOffScreenObjectPointers.h"

namespace {

using tarnwick::ui::PointerData;
using tarnwick::ui::UIElementOffScreenObjectPointer;
using tarnwick::ui::UIPOffScreenObjectPointers;

TEST(OffScreenPointerPlacement, SitsOnTheBorderTowardsTheTargetTurnedFromStraightUp) {
    // The whole viewport, centred on 0.5 with a size of 1, so a target's offset from the centre is
    // its viewport position minus 0.5.
    const engine::Bounds full({0.5f, 0.5f, 0}, {1, 1, 0});
    const engine::Vector2 area{720, 1280};
    struct Case {
        engine::Vector2 viewport;
        engine::Vector2 position;
        // In degrees, counter-clockwise from straight up, so a pointer to the right has -90 and
        // one to the left 90.
        float rotation;
    };
    // For {2.5, 1.0} the offset {2, 0.5} becomes {1440, 640} in area units. Scaled by 0.25 to meet
    // the side edge at x = 360, it gives y = 160. The angle is taken from the viewport offset, not
    // from the area units: atan(2 / 0.5) = 75.96 degrees, where 1440 / 640 would give about 66.
    const Case cases[] = {
        {{1.2f, 0.5f}, {360, 0}, -90},          // right
        {{0.5f, 1.2f}, {0, 640}, 0},            // above
        {{-0.2f, 0.5f}, {-360, 0}, 90},         // left
        {{0.5f, -1.0f}, {0, -640}, 180},        // below
        {{1.5f, 1.5f}, {360, 640}, -45},        // beyond the upper-right corner
        {{2.5f, 1.0f}, {360, 160}, -75.9638f},  // the side edge comes first
        {{0.6f, 0.7f}, {72, 256}, -26.5651f},   // inside: follows the target itself
        {{0.5f, 0.5f}, {0, 0}, 0},              // on the centre: no direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewport.x) + "," + std::to_string(c.viewport.y));
        const auto placed = UIElementOffScreenObjectPointer::Place(c.viewport, full, area);
        EXPECT_NEAR(placed.anchoredPosition.x, c.position.x, 0.01f);
        EXPECT_NEAR(placed.anchoredPosition.y, c.position.y, 0.01f);
        EXPECT_NEAR(placed.rotation, c.rotation, 0.01f);
    }
    // A narrower area: the border is its own.
    const engine::Bounds band({0.5f, 0.5f, 0}, {1, 0.8f, 0});
    // The target is 0.8 above the centre and the band ends at 0.4, so the offset is halved: 0.4 of
    // the viewport is half the band's height, 1024 / 2 = 512.
    const auto placed = UIElementOffScreenObjectPointer::Place({0.5f, 1.3f}, band, {720, 1024});
    EXPECT_NEAR(placed.anchoredPosition.y, 512, 0.01f);
}

class OffScreenPointers : public uitest::UITest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        // The map camera: 10 world units high around the origin.
        engine::SceneObject* cameraObject = engine::SceneObject::Create("MapCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, so 5 shows world y from -5 to 5. The
        // targets placed at 20 or more are far outside, and {1, 1} is inside.
        camera->SetOrthographicSize(5);
        target = engine::SceneObject::Create("Target");
    }
    // `bandFromBottom`..`bandFromTop` of the panel's height hold the pointer area.
    void Build(float bandFromBottom = 0, float bandFromTop = 1) {
        // The band is captured by value because the catalog keeps this function beyond the call to
        // Build. The camera is read through this, so SetUp must have made it before the panel is
        // built.
        catalog.Register("Pointers", [this, bandFromBottom, bandFromTop](engine::SceneObject& parent) {
            engine::SceneObject* root = engine::CreateUIObject("Pointers", &parent);
            engine::RectTransform::Of(*root).Stretch();
            auto* panel = root->AddComponent<UIPOffScreenObjectPointers>();
            engine::SceneObject* area = engine::CreateUIObject("Area", root);
            auto& rt = engine::RectTransform::Of(*area);
            // Anchors at the two fractions with both offsets at 0 make the area exactly that share
            // of the panel: 0.1 to 0.9 of 1280 is 1024 high.
            rt.SetAnchors({0, bandFromBottom}, {1, bandFromTop});
            rt.SetOffsetMin({0, 0});
            rt.SetOffsetMax({0, 0});
            panel->_pointersParent = &rt;
            panel->_mainCamera = camera;
            panel->_pointerPrefab = [](engine::SceneObject& under) {
                return tarnwick::ui::BuildOffScreenPointer(under);
            };
            return root;
        });
        auto config = std::make_shared<quillon::UIConfig>();
        // The entity's template looks up "Pointers" in the catalog when it is built, so the
        // registration above has to come first and the catalog has to live as long as the manager
        // can build from it.
        config->UIEntities = {Entity(std::make_shared<quillon::UITemplate>(quillon::UITemplate{
            "Pointers", [this](engine::SceneObject& p) { return catalog.Find("Pointers")->Build(p); }}))};
        MakeManager(config);
        manager->MainCanvas()->Layout();
        panel = manager->ResolveUIEntity<UIPOffScreenObjectPointers>();
        // Leaves only Build when it fails, not the calling test, since Build is an ordinary
        // function.
        ASSERT_NE(panel, nullptr);
        Start(manager->ShowPanel<UIPOffScreenObjectPointers>(false));
        Step();
    }
    float Alpha(UIElementOffScreenObjectPointer* p) const { return p->_visiblePartCG->Alpha(); }
    void MoveTarget(float x, float y) { target->GetTransform().SetPosition({x, y, 0}); }

    quillon::UITemplateCatalog catalog;
    engine::Camera* camera = nullptr;
    engine::SceneObject* target = nullptr;
    UIPOffScreenObjectPointers* panel = nullptr;
};

TEST_F(OffScreenPointers, TheAreaIsMeasuredInViewportUnits) {
    Build(0.1f, 0.9f);
    const engine::Bounds b = panel->PointersAreaViewportBounds();
    // The band is the same distance from top and bottom, so the centre stays at 0.5 while the
    // height shrinks to 0.9 - 0.1 = 0.8.
    EXPECT_NEAR(b.center.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.center.y, 0.5f, 1e-4f);
    EXPECT_NEAR(b.size.x, 1, 1e-4f);
    EXPECT_NEAR(b.size.y, 0.8f, 1e-4f);
    EXPECT_NEAR(panel->PointersAreaSize().y, 1024, 0.01f);
}

TEST_F(OffScreenPointers, APointerFadesInOnTheBorderAndOutWhenItsTargetComesBack) {
    Build();
    MoveTarget(20, 0);  // far to the right
    panel->ActivatePointerTo(*target, PointerData{nullptr, engine::Color(0.2f, 0.6f, 0.3f, 1), "家"});
    UIElementOffScreenObjectPointer* pointer = panel->PointerOf(*target);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->_labelText->Text(), "家");
    // Checked without a step in between: activation alone makes the pointer visible and places it
    // on the border, and only its alpha still has to rise.
    EXPECT_TRUE(pointer->IsVisible());
    EXPECT_EQ(pointer->PointerRT()->AnchoredPosition(), engine::Vector2(360, 0));
    // Turning the up vector by the world rotation shows where the tip points; -90 degrees about z
    // takes (0, 1, 0) to (1, 0, 0).
    const engine::Vector3 up = pointer->PointerRT()->GetTransform().Rotation() * engine::Vector3(0, 1, 0);
    EXPECT_NEAR(up.x, 1, 1e-4f);  // turned -90 degrees: its tip points right
    Step(6, 0.02);
    // Six steps of 0.02 s make 0.12 s, or 0.6 of a fade lasting 0.2 s. One step is worth 0.1,
    // which the tolerance just covers.
    EXPECT_NEAR(Alpha(pointer), 0.6f, 0.11f);
    Step(10, 0.02);
    EXPECT_FLOAT_EQ(Alpha(pointer), 1);
    // The upright badge.
    Step();
    const engine::Vector3 badgeUp =
        pointer->_nonRotatingPart->GetTransform().Rotation() * engine::Vector3(0, 1, 0);
    // The badge sits upright in the world although the pointer is turned, so it has to undo that
    // rotation.
    EXPECT_NEAR(badgeUp.y, 1, 1e-4f);

    MoveTarget(1, 1);  // back inside: fades out while following it
    Step(5, 0.02);
    EXPECT_TRUE(pointer->IsVisible());
    EXPECT_NEAR(Alpha(pointer), 0.5f, 0.11f);
    const float turnedAt = Alpha(pointer);
    // Strictly between the centre and the border at 360: during the fade-out the pointer follows
    // the target inside the area and does not stay on the edge.
    EXPECT_GT(pointer->PointerRT()->AnchoredPosition().x, 0);
    EXPECT_LT(pointer->PointerRT()->AnchoredPosition().x, 360);
    MoveTarget(0, -40);  // out again during the fade: it turns round from where it is
    Step(1, 0.02);
    // The fade-in resumes from the alpha reached so far; starting again from 0 would make the
    // pointer flicker.
    EXPECT_GE(Alpha(pointer), turnedAt - 0.01f);
    EXPECT_EQ(pointer->PointerRT()->AnchoredPosition(), engine::Vector2(0, -640));
    Step(20, 0.02);
    EXPECT_FLOAT_EQ(Alpha(pointer), 1);
    MoveTarget(0, 0);
    Step(20, 0.02);
    EXPECT_FLOAT_EQ(Alpha(pointer), 0);
    // Visibility ends with the fade, not when the target comes back in; halfway through, the
    // pointer still counted as visible.
    EXPECT_FALSE(pointer->IsVisible());
}

TEST_F(OffScreenPointers, OnePointerPerTargetAndFreedPointersAreReused) {
    Build();
    MoveTarget(-30, 0);
    panel->ActivatePointerTo(*target, PointerData{nullptr, std::nullopt, "甲"});
    UIElementOffScreenObjectPointer* first = panel->PointerOf(*target);
    panel->ActivatePointerTo(*target, PointerData{nullptr, std::nullopt, "乙"});
    // Activating a target that already has a pointer only gives that pointer the new data, so the
    // label changes and the object stays the same.
    EXPECT_EQ(panel->PointerOf(*target), first);
    EXPECT_EQ(first->_labelText->Text(), "乙");
    EXPECT_EQ(panel->ExistingPointerCount(), 10u);

    Step(20, 0.02);
    panel->DeactivatePointerTo(*target);
    // The link to the target is cut at once, while the object stays active until its fade is over;
    // the next checks depend on that gap.
    EXPECT_EQ(panel->PointerOf(*target), nullptr);
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());  // still fading out
    Step(20, 0.02);
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
    panel->ActivatePointerTo(*target);
    // The pointer that finished fading is handed out again, and the count of 10 shows that no new
    // one was built.
    EXPECT_EQ(panel->PointerOf(*target), first);
    EXPECT_EQ(panel->ExistingPointerCount(), 10u);
}

TEST_F(OffScreenPointers, ADestroyedTargetLetsItsPointerGoAndAHideFreesThemAll) {
    Build();
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    other->GetTransform().SetPosition({0, 30, 0});
    MoveTarget(30, 0);
    panel->ActivatePointerTo(*target);
    panel->ActivatePointerTo(*other);
    // Fetched while the target is alive, since it is looked up by the target object. After the
    // Destroy below, target must not be used any more.
    UIElementOffScreenObjectPointer* gone = panel->PointerOf(*target);
    Step(20, 0.02);
    engine::SceneObject::Destroy(target);
    Step(30, 0.02);
    EXPECT_FALSE(gone->GetSceneObject().ActiveSelf());

    UIElementOffScreenObjectPointer* kept = panel->PointerOf(*other);
    ASSERT_NE(kept, nullptr);
    // The loss of one target leaves the pointer of the other alone.
    EXPECT_TRUE(kept->GetSceneObject().ActiveSelf());
    Start(manager->HidePanel(panel, false));
    Step();
    // One step after the hide the object is already off, and the lookup below no longer finds it.
    EXPECT_FALSE(kept->GetSceneObject().ActiveSelf());
    EXPECT_EQ(panel->PointerOf(*other), nullptr);
}

}  // namespace
