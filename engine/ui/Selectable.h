#pragma once
// A control with an interactable flag and selection states (normal, highlighted, pressed,
// selected, disabled). Every change of state, of the flag, or of a parent group's
// interactivity runs the state hook `DoStateTransition`; by default it tints the target
// graphic with the state's colour.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color(0.9607843f, 0.9607843f, 0.9607843f, 1);
    Color pressed = Color(0.7843137f, 0.7843137f, 0.7843137f, 1);
    Color selected = Color(0.9607843f, 0.9607843f, 0.9607843f, 1);
    Color disabled = Color(0.7843137f, 0.7843137f, 0.7843137f, 0.5f);
    float colorMultiplier = 1;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition t) { _transition = t; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    // A canvas group above changed; re-evaluates when the groups' verdict changed.
    void OnCanvasGroupChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The state hook. `instant` asks for no fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    // Clears the pointer and selection flags without running the hook.
    void ClearPointerState();

private:
    bool _interactable = true;
    bool _groupsAllow = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    Transition _transition = Transition::ColorTint;
};

}  // namespace engine
