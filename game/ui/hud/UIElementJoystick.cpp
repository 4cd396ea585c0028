/*
 * Places and hides an on-screen stick. Awake looks up the parent of the whole joystick, whose size
 * SetPosition needs to turn screen pixels into canvas units; until that parent is known,
 * SetPosition does nothing.
 */
#include "game/ui/hud/UIElementJoystick.h"

#include "engine/render/Screen.h"

namespace tarnwick {

void UIElementJoystick::Awake() {
    engine::RectTransform* whole = _wholeJoystickRT.Get();
    engine::SceneObject* parent = whole ? whole->GetSceneObject().Parent() : nullptr;
    if (parent) _parentRT = parent->GetComponent<engine::RectTransform>();
}

void UIElementJoystick::OnEnable() {
    HideJoystick();
}

void UIElementJoystick::ShowJoystick(engine::Vector2 position) {
    if (engine::SceneObject* o = _joystickObject.Get()) o->SetActive(true);
    SetPosition(position);
}

void UIElementJoystick::SetPosition(engine::Vector2 position) {
    engine::RectTransform* whole = _wholeJoystickRT.Get();
    engine::RectTransform* parent = _parentRT.Get();
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    if (!whole || !parent || w <= 0 || h <= 0) return;
    const engine::Vector2 size = parent->Size();
    // Pixel 270 on a 1080 pixel wide screen is a quarter of the way, so on a 540 wide parent x
    // becomes 135.
    whole->SetAnchoredPosition({position.x / w * size.x, position.y / h * size.y});
}

void UIElementJoystick::HideJoystick() {
    if (engine::SceneObject* o = _joystickObject.Get()) o->SetActive(false);
}

void UIElementJoystick::SetHandle(engine::Vector2 normalizedOffset) {
    engine::RectTransform* handle = _joystickHandleRT.Get();
    engine::RectTransform* zone = _handleZone.Get();
    if (!handle || !zone) return;
    // Half the height scales both axes, so equal offsets move the handle equally far. Offsets are
    // not clamped: a length above 1 puts the handle beyond that radius.
    const float half = zone->Size().y / 2;
    handle->GetSceneObject().GetTransform().SetLocalPosition(
        {normalizedOffset.x * half, normalizedOffset.y * half, 0});
}

}  // namespace tarnwick
