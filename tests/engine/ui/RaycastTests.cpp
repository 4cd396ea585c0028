// Who gets the pointer: topmost targets, swallowing, groups that let taps through, drags, clicks
// that end elsewhere, canvases and raycasters switched off.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace ui_test {
namespace {

class RaycastTest : public UITest {};

TEST_F(RaycastTest, TheTopmostButtonGetsTheClick) {
    int below = 0, above = 0;
    AddButton(Panel("below", canvas, {360, 640}, {200, 100}), &below);
    AddButton(Panel("above", canvas, {360, 640}, {100, 100}), &above);
    Click({360, 640});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Click({440, 640});  // only the wider one is there
    EXPECT_EQ(below, 1);
    Click({10, 10});  // nothing there
    EXPECT_EQ(above + below, 2);
}

TEST_F(RaycastTest, ANonInteractableButtonStillSwallowsTheTap) {
    int below = 0, above = 0;
    AddButton(Panel("below", canvas, {360, 640}, {200, 100}), &below);
    AddButton(Panel("above", canvas, {360, 640}, {100, 100}), &above)->SetInteractable(false);
    Click({360, 640});
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0);
}

TEST_F(RaycastTest, APlainImageOverlaySwallowsTapsUnlessItIsNoTarget) {
    int clicks = 0;
    AddButton(Panel("button", canvas, {360, 640}, {200, 100}), &clicks);
    Image* overlay = AddImage(Panel("overlay", canvas, {360, 640}, {720, 1280}), Color(0, 0, 0, 0));
    Click({360, 640});
    EXPECT_EQ(clicks, 0);
    overlay->SetRaycastTarget(false);
    Click({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(RaycastTest, AGroupThatDoesNotBlockLetsTheTapThrough) {
    int below = 0, above = 0;
    AddButton(Panel("below", canvas, {360, 640}, {200, 100}), &below);
    SceneObject* group = Panel("group", canvas, {360, 640}, {300, 300});
    auto* cg = group->AddComponent<CanvasGroup>();
    AddButton(Panel("above", group, {360, 640}, {100, 100}), &above);
    cg->SetBlocksRaycasts(false);
    Click({360, 640});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);
    cg->SetBlocksRaycasts(true);
    Click({360, 640});
    EXPECT_EQ(above, 1);
}

TEST_F(RaycastTest, DisabledCanvasOrRaycasterTakesNothingAndInactiveObjectsAreNotHit) {
    int clicks = 0, top = 0;
    AddButton(Panel("button", canvas, {360, 640}, {200, 100}), &clicks);
    SceneObject* window = Panel("window", canvas, {360, 640}, {720, 1280});
    auto* windowCanvas = window->AddComponent<Canvas>();
    auto* raycaster = window->AddComponent<GraphicRaycaster>();
    AddButton(Panel("top", window, {360, 640}, {100, 100}), &top);
    Click({360, 640});
    EXPECT_EQ(top, 1);
    raycaster->SetEnabled(false);  // seen but not touched: the tap reaches the canvas below
    Click({360, 640});
    EXPECT_EQ(clicks, 1);
    raycaster->SetEnabled(true);
    windowCanvas->SetEnabled(false);
    Click({360, 640});
    EXPECT_EQ(clicks, 2);
    windowCanvas->SetEnabled(true);
    window->SetActive(false);
    Click({360, 640});
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(top, 1);
}

TEST_F(RaycastTest, AReleaseOutsideTheButtonIsNoClick) {
    int clicks = 0;
    AddButton(Panel("button", canvas, {360, 640}, {100, 100}), &clicks);
    Input::InjectPointerDown({360, 640});
    Input::InjectPointerMove({600, 100});
    Input::InjectPointerUp({600, 100});
    Step();
    EXPECT_EQ(clicks, 0);
    // Sliding off and back on before the release still clicks.
    Input::InjectPointerDown({360, 640});
    Input::InjectPointerMove({600, 100});
    Input::InjectPointerMove({365, 645});
    Input::InjectPointerUp({365, 645});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RaycastTest, ADragKeepsGoingToItsTargetAndCarriesPointerData) {
    SceneObject* handle = Panel("handle", canvas, {100, 100}, {80, 80});
    AddImage(handle);
    auto* trigger = handle->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    std::vector<Vector2> dragAt;
    for (auto type : {EventTriggerType::PointerDown, EventTriggerType::BeginDrag, EventTriggerType::Drag,
                      EventTriggerType::EndDrag, EventTriggerType::PointerUp, EventTriggerType::PointerClick})
        trigger->AddListener(type, [&, type](PointerEventData& d) {
            seen.push_back(std::to_string(int(type)));
            if (type == EventTriggerType::Drag) dragAt.push_back(d.position);
        });
    Input::InjectPointerDown({100, 100});
    Step();
    Input::InjectPointerMove({105, 100});  // below the threshold: no drag yet
    Step();
    Input::InjectPointerMove({400, 700});  // far off the handle
    Step();
    Input::InjectPointerMove({500, 900});
    Input::InjectPointerUp({500, 900});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "3", "4", "4", "1", "5"}));
    ASSERT_EQ(dragAt.size(), 2u);
    EXPECT_EQ(dragAt[1], Vector2(500, 900));
}

TEST_F(RaycastTest, ADragOwnedByAParentCancelsTheButtonPress) {
    int clicks = 0;
    SceneObject* list = Panel("list", canvas, {360, 640}, {400, 400});
    AddImage(list);
    auto* trigger = list->AddComponent<EventTrigger>();
    int drags = 0;
    trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData&) { ++drags; });
    Button* b = AddButton(Panel("item", list, {360, 640}, {100, 100}), &clicks);
    Input::InjectPointerDown({360, 640});
    Step();
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::Pressed);
    Input::InjectPointerMove({360, 680});
    Input::InjectPointerMove({362, 642});
    Input::InjectPointerUp({362, 642});
    Step();
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(RaycastTest, CanvasesDrawAndHitBySortingOrder) {
    int low = 0, high = 0;
    SceneObject* popup = CreateCanvas("Popup", 10);
    AddButton(Panel("high", popup, {360, 640}, {100, 100}), &high);
    AddButton(Panel("low", canvas, {360, 640}, {100, 100}), &low);
    auto entries = CollectUIGraphics();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.back().graphic->GetSceneObject().Name(), "high");
    Click({360, 640});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
}

TEST_F(RaycastTest, AHandlerThatDestroysItsButtonEndsTheEventSafely) {
    SceneObject* o = Panel("button", canvas, {360, 640}, {100, 100});
    AddImage(o);
    auto* b = o->AddComponent<Button>();
    int after = 0;
    b->OnClick().AddListener([o] { SceneObject::DestroyImmediate(o); });
    b->OnClick().AddListener([&] { ++after; });
    Click({360, 640});
    Click({360, 640});
    EXPECT_EQ(after, 1);
}

// Hits within one frame see the UI as it stood at the frame's first hit test; see UIHitTest.h.
TEST_F(RaycastTest, AMoveWithinAFrameIsHitFromTheNextFrame) {
    int moverClicks = 0, movedClicks = 0;
    SceneObject* moved = Panel("moved", canvas, {500, 640}, {100, 100});
    AddButton(moved, &movedClicks);
    Button* mover = AddButton(Panel("mover", canvas, {200, 640}, {100, 100}), &moverClicks);
    // Each click of the mover sends the other button between (500, 640) and (360, 200).
    mover->OnClick().AddListener([moved] {
        auto& rt = RectTransform::Of(*moved);
        rt.SetAnchoredPosition(rt.AnchoredPosition().y == 0 ? Vector2(0, -440) : Vector2(140, 0));
    });
    Step();
    // In the frame of the move the new place is not hit yet.
    Input::InjectClick({200, 640});
    Input::InjectClick({360, 200});
    Step();
    EXPECT_EQ(moverClicks, 1);
    EXPECT_EQ(movedClicks, 0);
    // The next frame hits it where it went, and nothing where it was.
    Click({500, 640});
    EXPECT_EQ(movedClicks, 0);
    Click({360, 200});
    EXPECT_EQ(movedClicks, 1);
    // Sent back: in the frame of the move the old place is still hit.
    Input::InjectClick({200, 640});
    Input::InjectClick({360, 200});
    Step();
    EXPECT_EQ(movedClicks, 2);
    // Between frames a hit test sees the UI as it stands, and a change made after it, still
    // between frames, is seen by the next frame's taps.
    EXPECT_EQ(RaycastUI({500, 640}).Get(), moved);
    RectTransform::Of(*moved).SetAnchoredPosition({-260, 400});  // to (100, 1040)
    Click({100, 1040});
    EXPECT_EQ(movedClicks, 3);
}

TEST_F(RaycastTest, WithinAFrameWhatIsSwitchedOffIsNotHitAndAnInvalidatedPictureIsRetaken) {
    int belowClicks = 0, closeClicks = 0;
    AddButton(Panel("below", canvas, {360, 640}, {200, 200}), &belowClicks);
    SceneObject* overlay = Panel("overlay", canvas, {360, 640}, {720, 1280});
    AddImage(overlay, Color(0, 0, 0, 0.5f));
    Button* close = AddButton(Panel("close", overlay, {600, 1100}, {80, 80}), &closeClicks);
    close->OnClick().AddListener([overlay] { overlay->SetActive(false); });
    Step();
    // The tap that closes the overlay and the next one in the same frame: the second reaches
    // the button under it, not the overlay that is gone.
    Input::InjectClick({600, 1100});
    Input::InjectClick({360, 640});
    Step();
    EXPECT_EQ(closeClicks, 1);
    EXPECT_EQ(belowClicks, 1);
    // Code that moves UI and must hit it in the same frame drops the picture.
    SceneObject* target = Panel("target", canvas, {100, 100}, {80, 80});
    int targetClicks = 0;
    AddButton(target, &targetClicks);
    Button* mover = AddButton(Panel("mover", canvas, {600, 100}, {80, 80}), &closeClicks);
    mover->OnClick().AddListener([target] {
        RectTransform::Of(*target).SetAnchoredPosition({0, 500});
        InvalidateUIHits();
    });
    Step();
    Input::InjectClick({600, 100});
    Input::InjectClick({360, 1140});
    Step();
    EXPECT_EQ(targetClicks, 1);
}

TEST_F(RaycastTest, AButtonAddedToALayoutGroupBetweenFramesIsHitWhereTheLayoutPutsIt) {
    SceneObject* column = Panel("column", canvas, {360, 640}, {200, 400});  // top edge at 840
    column->AddComponent<VerticalLayoutGroup>()->SetSpacing(20);
    int first = 0, second = 0;
    AddButton(CreateUIObject("first", column, {0, 0}, {200, 100}), &first);
    Step();
    AddButton(CreateUIObject("second", column, {0, 0}, {200, 100}), &second);
    // Made at the column's centre (590 to 690); the layout puts it below the first (620 to 720).
    Click({360, 710});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    Click({360, 790});
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace ui_test
