// Keyboard settings copied onto the field's clickable trigger, the trigger's empty click, the
// handlers that only act while editing, and the desktop vibration.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "services/input/ClickableInputField.h"
#include "services/input/InputFieldSupport.h"
#include "services/input/OrvikTools.h"
#include "support/EngineFixture.h"

using namespace engine;
using orvik::ClickableInputField;
using orvik::InputFieldSupport;

namespace {

// Provides a plain input field with an image beneath a canvas. The support and trigger components
// are left for each test to add, because when they are added is part of what is checked.
class InputFieldSupportTest : public testing_support::EngineTest {
protected:
    InputFieldSupportTest() {
        SceneObject* canvas = CreateCanvas("Canvas");
        fieldObject = CreateUIObject("Field", canvas, {0, 0}, {400, 80});
        fieldObject->AddComponent<Image>();
        field = fieldObject->AddComponent<InputField>();
    }
    SceneObject* fieldObject;
    InputField* field;
};

// The settings may be changed after the component is added, because they are copied in its first
// frame. Until then the object has no clickable field.
TEST_F(InputFieldSupportTest, TheFirstFrameAddsAClickableFieldWithTheCopiedSettings) {
    auto* support = fieldObject->AddComponent<InputFieldSupport>();
    support->confirmType = InputFieldSupport::ConfirmType::search;
    support->maxInputLength = 12;
    support->multiple = true;
    EXPECT_EQ(fieldObject->GetComponent<ClickableInputField>(), nullptr);
    Step();
    auto* clickable = fieldObject->GetComponent<ClickableInputField>();
    ASSERT_NE(clickable, nullptr);
    EXPECT_EQ(support->input.Get(), field);
    EXPECT_EQ(clickable->confirmType, "search");
    EXPECT_EQ(clickable->maxInputLength, 12);
    EXPECT_TRUE(clickable->multiple);
    // The clickable field was itself added during the previous frame, so its link to the input
    // field is checked one frame later.
    Step();
    EXPECT_EQ(clickable->Field(), field);
    EXPECT_EQ(InputFieldSupport::ConfirmTypeName(InputFieldSupport::ConfirmType::go), "go");
    EXPECT_EQ(InputFieldSupport::ConfirmTypeName(InputFieldSupport::ConfirmType::send), "send");
}

// The trigger's own defaults are "done" and 100 when no support component sets them. Its click is
// empty, so even a listener registered for PointerClick must not run.
TEST_F(InputFieldSupportTest, AClickRunsNoTriggerEntriesAndChangesNoText) {
    auto* clickable = fieldObject->AddComponent<ClickableInputField>();
    EXPECT_EQ(clickable->confirmType, "done");
    EXPECT_EQ(clickable->maxInputLength, 100);
    int entries = 0;
    clickable->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { ++entries; });
    field->SetText("原样");
    Step();
    Input::InjectClick({360, 640});
    Step();
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(field->Text(), "原样");
}

// The first three calls come before the field is activated and must leave "before" alone. Once it
// is being edited, a confirm replaces the whole text, giving "after".
TEST_F(InputFieldSupportTest, KeyboardHandlersOnlyActWhileTheFieldIsEdited) {
    auto* support = fieldObject->AddComponent<InputFieldSupport>();
    Step();
    field->SetText("before");
    support->OnKeyboardInput("x");
    support->OnKeyboardConfirm("y");
    support->OnKeyboardComplete("z");
    EXPECT_EQ(field->Text(), "before");
    field->ActivateInputField();
    support->OnKeyboardConfirm("after");
    EXPECT_EQ(field->Text(), "after");
    // These calls and the vibration below have no result to compare; the test only requires that
    // they return.
    support->RegisterKeyboardEvents();
    support->UnregisterKeyboardEvents();
    orvik::OrvikTools::Vibrate(1, 3);
}

// The support looks for an input field on its own object, and without one its first frame adds no
// trigger.
TEST_F(InputFieldSupportTest, WithoutAFieldBesideItTheSupportAddsNothing) {
    SceneObject* lone = CreateUIObject("Lone", nullptr);
    lone->AddComponent<InputFieldSupport>();
    Step();
    EXPECT_EQ(lone->GetComponent<ClickableInputField>(), nullptr);
}

}  // namespace
