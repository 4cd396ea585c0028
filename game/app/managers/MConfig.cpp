/*
 * Takes the configuration assets over from the scene and checks them when the manager initialises.
 * SetAssets has to run first, since the check looks at the stored pointers.
 */
#include "game/app/managers/MConfig.h"

namespace tarnwick {

void MConfig::SetAssets(Assets assets) {
    _devConfig = std::move(assets.devConfig);
    _coreConfig = std::move(assets.coreConfig);
    _cameraConfig = std::move(assets.cameraConfig);
    _levelsConfig = std::move(assets.levelsConfig);
    _curvesConfig = std::move(assets.curvesConfig);
}

engine::Task<void> MConfig::ManagerInitialization() {
    bool missing = false;
    // Logs and remembers a gap instead of stopping, so one start reports every missing required
    // asset before registration is aborted.
    auto check = [&](bool present, const char* line) {
        if (present) return;
        LogError(line);
        missing = true;
    };
    check(_devConfig != nullptr, "DevConfig is not stated");
    check(_coreConfig != nullptr, "CoreConfig is not stated");
    check(_cameraConfig != nullptr, "CameraConfig is not stated");
    check(_levelsConfig != nullptr, "LevelsConfig is not stated");
    if (missing) {
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
    }
    co_return;
}

}  // namespace tarnwick
