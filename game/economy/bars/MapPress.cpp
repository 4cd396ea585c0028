#include "game/economy/bars/MapPress.h"

#include "game/economy/firstrun/GuidPanel.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/world/camera/MCamera.h"

namespace tarnwick {

void ConnectMapPress(MCamera& camera) {
    // The singletons are looked up at each press, so a press after either is gone touches nothing.
    camera.MapPressed = [](engine::Vector3 at) {
        if (ClickAddMoneyController* tap = ClickAddMoneyController::Instance()) tap->OnClikGetCions(at);
        if (GuidPanel* hints = GuidPanel::Instance(); hints && hints->TouchScreen01_bool)
            hints->ShowOrHideScreen01(false);
    };
}

}  // namespace tarnwick
