#pragma once
// Settings an on-screen keyboard would take for a text input field (confirm key, length, lines).
// On its first frame it copies them onto the field's ClickableInputField, adding one if needed.
// No keyboard opens on this platform: the keyboard handlers have no caller.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace orvik {

class InputFieldSupport : public engine::Behaviour {
public:
    enum class ConfirmType : std::int32_t { done = 0, next = 1, search = 2, go = 3, send = 4 };
    // The value's name in lower case, as the keyboard takes it.
    static std::string ConfirmTypeName(ConfirmType type);

    ConfirmType confirmType = ConfirmType::done;
    std::int32_t maxInputLength = 100;
    bool multiple = false;
    engine::Ref<engine::InputField> input;

    void SetInputTexts();
    void OnKeyboardInput(const std::string& value);
    void OnKeyboardConfirm(const std::string& value);
    void OnKeyboardComplete(const std::string& value);
    void RegisterKeyboardEvents() {}
    void UnregisterKeyboardEvents() {}

protected:
    void Start() override;

private:
    void SetWhileEditing(const std::string& value);
};

}  // namespace orvik
