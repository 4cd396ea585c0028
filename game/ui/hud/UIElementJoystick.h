#pragma once
// The on-screen joystick's view: shown at a screen point, its handle set from a normalised
// offset. Hidden whenever it is enabled; nothing in the game moves it yet.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class UIElementJoystick : public quillon::MBWithLog {
public:
    engine::Ref<engine::SceneObject> _joystickObject;
    engine::Ref<engine::RectTransform> _wholeJoystickRT, _joystickHandleRT, _handleZone;
    engine::Ref<engine::RectTransform> _parentRT;

    void ShowJoystick(engine::Vector2 position);
    // `position` in screen pixels.
    void SetPosition(engine::Vector2 position);
    void HideJoystick();
    void SetHandle(engine::Vector2 normalizedOffset);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace tarnwick
