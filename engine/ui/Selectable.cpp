/*
 * Turns pointer, selection and canvas-group events into one visual state. Each handler changes a
 * flag and calls EvaluateAndTransition, which derives the state from the flags and hands it to
 * DoStateTransition for tinting. The groups' verdict is cached in _groupsAllow and refreshed on
 * awake, on enable and when a group reports a change. Flags are recorded even while the control is
 * inactive, but a transition then waits for OnEnable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    // Called for its effect alone: the object has a rect transform from here on.
    RectTransform::Of(GetSceneObject());
    if (!_targetGraphic) _targetGraphic = GetSceneObject().GetComponent<Graphic>();
    _groupsAllow = CanvasGroup::AllowsInteraction(GetSceneObject());
}

void Selectable::OnEnable() {
    _groupsAllow = CanvasGroup::AllowsInteraction(GetSceneObject());
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // The hook is called directly, because EvaluateAndTransition returns early on a control that
    // is no longer active and enabled. Clearing the flags first keeps an old press or hover from
    // returning on the next enable.
    ClearPointerState();
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::ClearPointerState() {
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable) {
        if (auto* es = EventSystem::Current(); es && es->CurrentSelected() == &GetSceneObject())
            es->SetSelected(nullptr);
    }
    if (IsActiveAndEnabled()) EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && _groupsAllow;
}

void Selectable::OnCanvasGroupChanged() {
    const bool allow = CanvasGroup::AllowsInteraction(GetSceneObject());
    if (allow == _groupsAllow) return;
    _groupsAllow = allow;
    if (IsActiveAndEnabled()) EvaluateAndTransition();
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, and
// Pressed while it is held down.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActiveAndEnabled()) return;
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (_transition != Transition::ColorTint) return;
    Graphic* g = _targetGraphic.Get();
    if (!g) return;
    Color c;
    switch (state) {
        case SelectionState::Normal:
            c = _colors.normal;
            break;
        case SelectionState::Highlighted:
            c = _colors.highlighted;
            break;
        case SelectionState::Pressed:
            c = _colors.pressed;
            break;
        case SelectionState::Selected:
            c = _colors.selected;
            break;
        case SelectionState::Disabled:
            c = _colors.disabled;
            break;
    }
    g->SetTint(c * _colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (IsInteractable())
        if (auto* es = EventSystem::Current()) es->SetSelected(&GetSceneObject());
    // Set even when interaction is off: the state stays Disabled then, but turns to Pressed if
    // interaction comes back before the release.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    EvaluateAndTransition();
}

}  // namespace engine
