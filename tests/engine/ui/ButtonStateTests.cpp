// Selection states and the state hook: press, release, hover, the interactable flag and a
// parent group's interactable change.
#include <gtest/gtest.h>

#include "UIFixture.h"

using namespace engine;

namespace ui_test {
namespace {

// The recording button notes each state passed to the hook and then lets the base class act on it,
// so tests can check both the order of transitions and their visible result. Pointer input is
// injected and takes effect when a frame is stepped, while flag changes reach the hook at once.
// Tests clear the record after setup, so that it holds only what the action under test caused.
class RecordingButton : public Button {
public:
    std::vector<SelectionState> states;

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        states.push_back(state);
        Button::DoStateTransition(state, instant);
    }
};

class ButtonStateTest : public UITest {};

TEST_F(ButtonStateTest, PressReleaseAndSelectionRunTheHook) {
    SceneObject* o = Panel("b", canvas, {360, 640}, {100, 100});
    Image* img = AddImage(o);
    auto* b = o->AddComponent<RecordingButton>();
    // The image was added before the button, which took it as its target without being told.
    EXPECT_EQ(b->TargetGraphic(), img);
    b->states.clear();
    Input::InjectPointerDown({360, 640});
    Step();
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(img->Tint(), b->Colors().pressed);
    Input::InjectPointerUp({360, 640});
    Step();
    // Release leaves the button Selected, although the pointer is still over it.
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::Selected);
    Click({10, 10});  // pressing elsewhere drops the selection
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(b->states.front(), SelectionState::Highlighted);  // the mouse entered before the press
    EXPECT_NE(std::find(b->states.begin(), b->states.end(), SelectionState::Pressed), b->states.end());
}

TEST_F(ButtonStateTest, InteractableFlagAndParentGroupReRunTheHook) {
    SceneObject* group = Panel("group", canvas, {360, 640}, {300, 300});
    auto* cg = group->AddComponent<CanvasGroup>();
    SceneObject* o = Panel("b", group, {360, 640}, {100, 100});
    AddImage(o);
    auto* b = o->AddComponent<RecordingButton>();
    b->states.clear();
    b->SetInteractable(false);
    // No frame is stepped, so the hook ran inside the setter, and just once.
    EXPECT_EQ(b->states, (std::vector<SelectionState>{SelectionState::Disabled}));
    // Enabled again first, so that the group's change below starts from a working button.
    b->SetInteractable(true);
    b->states.clear();
    // The button's own flag stays true; IsInteractable also takes the parent group into account.
    cg->SetInteractable(false);
    EXPECT_EQ(b->states, (std::vector<SelectionState>{SelectionState::Disabled}));
    EXPECT_FALSE(b->IsInteractable());
    int clicks = 0;
    b->OnClick().AddListener([&] { ++clicks; });
    Click({360, 640});
    EXPECT_EQ(clicks, 0);
    b->states.clear();
    cg->SetInteractable(true);
    EXPECT_EQ(b->states.size(), 1u);
    // Only leaving Disabled is required, since the click above left the pointer over the button.
    EXPECT_NE(b->states[0], SelectionState::Disabled);
    // A group that ignores its parents decides alone.
    SceneObject* inner = Panel("inner", group, {360, 640}, {10, 10});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    // Ends the search upwards at this group, so the outer one disables b but not the nested
    // button.
    innerGroup->SetIgnoreParentGroups(true);
    auto* nested = inner->AddComponent<RecordingButton>();
    cg->SetInteractable(false);
    EXPECT_TRUE(nested->IsInteractable());
    EXPECT_FALSE(b->IsInteractable());
}

TEST_F(ButtonStateTest, ListenersTiedToAnOwnerEndWithIt) {
    int clicks = 0;
    SceneObject* o = Panel("b", canvas, {360, 640}, {100, 100});
    auto* b = AddButton(o, &clicks);
    SceneObject* owner = SceneObject::Create("owner");
    int owned = 0;
    // The second argument ties this listener's life to the owner object.
    b->OnClick().AddListener([&] { ++owned; }, owner);
    Click({360, 640});
    SceneObject::DestroyImmediate(owner);
    Click({360, 640});
    EXPECT_EQ(clicks, 2);
    // Two clicks reached the button, but the owned listener heard only the one before its owner
    // was destroyed.
    EXPECT_EQ(owned, 1);
    // The listener is gone from the count too, leaving the one from AddButton.
    EXPECT_EQ(b->OnClick().ListenerCount(), 1u);
}

}  // namespace
}  // namespace ui_test
