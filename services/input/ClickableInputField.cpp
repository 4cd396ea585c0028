#include "services/input/ClickableInputField.h"

#include "engine/core/SceneObject.h"

namespace orvik {

void ClickableInputField::Start() {
    _inputField = GetSceneObject().GetComponent<engine::InputField>();
}

void ClickableInputField::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!_inputField) return;
    // The host keyboard would open here; this platform has none.
}

}  // namespace orvik
