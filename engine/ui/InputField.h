#pragma once
// A text box: selecting it starts editing, typed text (UTF-8) is appended up to the character
// limit, backspace removes the last character, return ends a single-line edit (and adds a line
// in the multi-line mode). It shows its text in a label, or a placeholder while empty.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& Text() const { return _text; }
    // Cut to the character limit; single-line fields drop line breaks.
    void SetText(const std::string& text);
    // In characters (code points); 0 is no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    bool MultiLine() const { return _lineType != LineType::SingleLine; }
    Label* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Label* label) { _textComponent = label; }
    Label* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Label* label) { _placeholder = label; }

    // Being edited: it takes typed text.
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }
    UIEvent<const std::string&>& OnSubmit() { return _onSubmit; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::string Limited(const std::string& text) const;
    void Change(std::string text);

    std::string _text;
    int _characterLimit = 0;
    LineType _lineType = LineType::SingleLine;
    Ref<Label> _textComponent;
    Ref<Label> _placeholder;
    bool _focused = false;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
    UIEvent<const std::string&> _onSubmit;
};

}  // namespace engine
