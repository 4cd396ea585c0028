#pragma once
// A selectable that is clicked: its click listeners run when a press and release over it end
// while it is active and interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return _onClick; }
    void OnPointerClick(PointerEventData& data) override;
    // Clicks it from code, under the same conditions as a tap.
    void Press();

private:
    UIEvent<> _onClick;
};

}  // namespace engine
