#pragma once
// The keyboard settings of a text input field, on an event trigger whose click handling does
// nothing but check that the field is there (its own click entries do not run).
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"

namespace orvik {

class ClickableInputField : public engine::EventTrigger {
public:
    std::string confirmType = "done";
    std::int32_t maxInputLength = 100;
    bool multiple = false;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    engine::InputField* Field() const { return _inputField.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::InputField> _inputField;
};

}  // namespace orvik
