/*
 * Copies the keyboard settings of this component onto the ClickableInputField beside the text
 * field, and passes keyboard text on to that field. Start must find the field first, because
 * SetInputTexts and SetWhileEditing both work through it and do nothing while it is null. The
 * three keyboard handlers share SetWhileEditing.
 */
#include "services/input/InputFieldSupport.h"

#include "engine/core/SceneObject.h"
#include "services/input/ClickableInputField.h"

namespace orvik {

std::string InputFieldSupport::ConfirmTypeName(ConfirmType type) {
    switch (type) {
        case ConfirmType::done:
            return "done";
        case ConfirmType::next:
            return "next";
        case ConfirmType::search:
            return "search";
        case ConfirmType::go:
            return "go";
        case ConfirmType::send:
            return "send";
    }
    // A value outside the enum becomes its number as text, so 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

void InputFieldSupport::Start() {
    input = GetSceneObject().GetComponent<engine::InputField>();
    SetInputTexts();
}

void InputFieldSupport::SetInputTexts() {
    engine::InputField* field = input.Get();
    if (!field) return;  // no field beside it: nothing to configure
    engine::SceneObject& object = field->GetSceneObject();
    auto* clickable = object.GetComponent<ClickableInputField>();
    // An existing component is reused, so a repeated call updates its settings instead of adding a
    // second one.
    if (!clickable) clickable = object.AddComponent<ClickableInputField>();
    clickable->confirmType = ConfirmTypeName(confirmType);
    clickable->maxInputLength = maxInputLength;
    clickable->multiple = multiple;
}

void InputFieldSupport::SetWhileEditing(const std::string& value) {
    engine::InputField* field = input.Get();
    // Text that arrives after the field has lost focus is dropped.
    if (field && field->IsFocused()) field->SetText(value);
}

void InputFieldSupport::OnKeyboardInput(const std::string& value) {
    SetWhileEditing(value);
}
void InputFieldSupport::OnKeyboardConfirm(const std::string& value) {
    SetWhileEditing(value);
}
void InputFieldSupport::OnKeyboardComplete(const std::string& value) {
    SetWhileEditing(value);
}

}  // namespace orvik
