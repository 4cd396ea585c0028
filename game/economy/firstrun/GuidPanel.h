/*
 * Switches the hints independently of one another: each public method passes its own object and
 * flag to the shared Set, and showing one hint does not hide another.
 */
#pragma once
// The seven hint overlays of the first-run hint sequence, each with a flag telling whether it is
// showing. The hints' progress persists elsewhere ("MyChatGuide", "MyTouchAddCarGuide").
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/economy/common/SceneInstance.h"

namespace tarnwick {

class GuidPanel : public engine::Behaviour, public SceneInstance<GuidPanel> {
public:
    engine::Ref<engine::SceneObject> TouchAddCar_01, TouchAddCar_02, TouchMergeCar_01, TouchUpgrade_01,
        TouchUpgrade_02, TouchUpgrade_03, TouchScreen01;
    bool TouchAddCar_01_bool = false, TouchAddCar_02_bool = false, TouchMergeCar_01_bool = false,
         TouchUpgrade_01_bool = false, TouchUpgrade_02_bool = false, TouchUpgrade_03_bool = false,
         TouchScreen01_bool = false;

    void ShowOrHideAddCar_01(bool show) { Set(TouchAddCar_01, TouchAddCar_01_bool, show); }
    void ShowOrHideAddCar_02(bool show) { Set(TouchAddCar_02, TouchAddCar_02_bool, show); }
    void ShowOrHideMergeCar_01(bool show) { Set(TouchMergeCar_01, TouchMergeCar_01_bool, show); }
    void ShowOrHideUpgrade_01(bool show) { Set(TouchUpgrade_01, TouchUpgrade_01_bool, show); }
    void ShowOrHideUpgrade_02(bool show) { Set(TouchUpgrade_02, TouchUpgrade_02_bool, show); }
    void ShowOrHideUpgrade_03(bool show) { Set(TouchUpgrade_03, TouchUpgrade_03_bool, show); }
    void ShowOrHideScreen01(bool show) { Set(TouchScreen01, TouchScreen01_bool, show); }

protected:
    // Takes the singleton slot, through which the chat's last step reaches this panel; a second
    // copy loses the claim and is destroyed.
    void Awake() override { ClaimInstance(this); }

private:
    // The flag follows the request even when the hint object is gone, so it records what was last
    // asked for. Repeating a call with the same value leaves the flag unchanged.
    static void Set(const engine::Ref<engine::SceneObject>& hint, bool& flag, bool show) {
        if (engine::SceneObject* o = hint.Get()) o->SetActive(show);
        flag = show;
    }
};

}  // namespace tarnwick
