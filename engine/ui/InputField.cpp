/*
 * Edits a string from keyboard input while focused. Update gathers a frame's backspace, typed text
 * and return into one candidate string, Limited trims it, and Change stores it and tells listeners
 * only if it differs. Focus starts by click or selection and ends by deselection, disabling, loss
 * of interactability or submit, and it switches the platform's text input on and off with it.
 * LateUpdate then copies the result to the labels.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/text/RichText.h"
#include "engine/ui/EventSystem.h"

namespace engine {

std::string InputField::Limited(const std::string& text) const {
    std::string out;
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const char32_t cp = NextCodepoint(text, i);
        // Dropped line breaks are skipped before the count, so they don't use up the limit.
        if (!MultiLine() && (cp == '\n' || cp == '\r')) continue;
        if (_characterLimit > 0 && count >= _characterLimit) break;
        // Copies the original bytes of the character, so no character is cut in half at the limit.
        out.append(text, start, i - start);
        ++count;
    }
    return out;
}

void InputField::Change(std::string text) {
    // Unchanged text raises no event, so a listener that sets the same text again doesn't loop.
    if (text == _text) return;
    _text = std::move(text);
    _onValueChanged.Invoke(_text);
}

void InputField::SetText(const std::string& text) {
    Change(Limited(text));
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // A lower limit cuts the present text at once and may raise the value-changed event.
    Change(Limited(_text));
}

void InputField::ActivateInputField() {
    // A click may also select the field; the focus test lets only the first call start text input.
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    Input::StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that calls this method again returns at once.
    _focused = false;
    Input::StopTextInput();
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!_focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string next = _text;
    // For a two-byte character C3 A9, the cut starts at A9, a continuation byte, and steps back to
    // C3, so both bytes go.
    if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
        // Step back over the continuation bytes of the last character.
        std::size_t cut = next.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
        next.erase(cut);
    }
    next += Input::InputString();
    const bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    if (enter && _lineType == LineType::MultiLineNewline) next += '\n';
    // Listeners may destroy the field; nothing of it is touched after that.
    Ref<InputField> self(this);
    Change(Limited(next));
    // The reference is tested first, because the line type may only be read while the field still
    // exists.
    if (!self || !enter || _lineType == LineType::MultiLineNewline) return;
    _onSubmit.Invoke(_text);
    if (!self) return;
    if (auto* es = EventSystem::Current(); es && es->CurrentSelected() == &GetSceneObject())
        es->SetSelected(nullptr);
    // Covers a field that was focused without being selected; if the edit has already ended, the
    // call does nothing.
    if (self) DeactivateInputField();
}

void InputField::LateUpdate() {
    if (Label* label = _textComponent.Get()) label->SetText(_text);
    if (Label* placeholder = _placeholder.Get()) {
        const bool show = _text.empty();
        // Switches the placeholder only when its state differs, not every frame.
        if (placeholder->GetSceneObject().ActiveSelf() != show) placeholder->GetSceneObject().SetActive(show);
    }
}

}  // namespace engine
