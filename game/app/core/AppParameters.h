#pragma once
// The game scene's switches, copied into the static flags when the object is created.
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class AppParameters : public quillon::MBWithLog {
public:
    static bool LoadLevelInMenu();
    static bool DisableMultitouch();

    // What the scene sets before the object is awoken.
    bool _loadLevelInMenu = false;
    bool _disableMultitouch = false;

protected:
    void Awake() override;
};

}  // namespace tarnwick
