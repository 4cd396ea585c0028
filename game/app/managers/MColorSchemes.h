#pragma once
// Chooses one colour scheme 0.3 s after start-up and holds it as the current scheme, which the
// tagged pictures follow. The engine draws flat shapes without shared materials, fog or skybox,
// so choosing the scheme is all that applies it here.
#include <memory>

#include "engine/rx/ReactiveProperty.h"
#include "framework/core/managers/Manager.h"
#include "game/app/configs/ColorSchemesConfig.h"

namespace tarnwick {

class MData;

class MColorSchemes : public quillon::Manager<MColorSchemes> {
public:
    std::shared_ptr<const ColorSchemesConfig> _schemesConfig;

    // Null until the first scheme is chosen (and for good when none can be).
    const engine::ReadOnlyReactiveProperty<const ColorScheme*>& CurrentColorScheme() const {
        return _currentColorScheme.AsReadOnly();
    }
    // Victories counted under "random every X completed levels"; a change is due once it reaches
    // the interval.
    int CompletedLevels() const { return _completedLevels; }
    bool SchemeChangeDue() const { return _schemeChangeDue; }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    engine::Task<void> InitializationSecondPart();
    void BindRandomEveryXCompletedLevels();

    engine::ReactiveProperty<const ColorScheme*> _currentColorScheme{nullptr};
    engine::Ref<MData> _mData;
    int _completedLevels = 0;
    bool _schemeChangeDue = false;
};

}  // namespace tarnwick
