#pragma once
// The configuration assets the game scene's managers and systems read. It registers only when
// the four required assets are present.
#include <memory>

#include "framework/core/managers/Manager.h"
#include "game/app/configs/CoreConfig.h"
#include "game/app/configs/DevConfig.h"
#include "game/app/configs/LevelsConfig.h"
#include "game/app/curves/CurvesConfig.h"

namespace tarnwick {

class MConfig : public quillon::Manager<MConfig> {
public:
    // What the scene sets before the manager is enabled.
    struct Assets {
        std::shared_ptr<const DevConfig> devConfig;
        std::shared_ptr<const CoreConfig> coreConfig;
        std::shared_ptr<const CameraConfig> cameraConfig;
        std::shared_ptr<const LevelsConfig> levelsConfig;
        std::shared_ptr<const CurvesConfig> curvesConfig;
    };
    void SetAssets(Assets assets);

    const DevConfig* Dev() const { return _devConfig.get(); }
    const CoreConfig* Core() const { return _coreConfig.get(); }
    const CameraConfig* Camera() const { return _cameraConfig.get(); }
    const LevelsConfig* Levels() const { return _levelsConfig.get(); }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    std::shared_ptr<const DevConfig> _devConfig;
    std::shared_ptr<const CoreConfig> _coreConfig;
    std::shared_ptr<const CameraConfig> _cameraConfig;
    std::shared_ptr<const LevelsConfig> _levelsConfig;
    std::shared_ptr<const CurvesConfig> _curvesConfig;
};

}  // namespace tarnwick
