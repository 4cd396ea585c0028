#pragma once
// Chooses one colour scheme 0.3 s after start-up, holds it as the current scheme (which the tagged
// pictures follow) and applies it to the scene's look: the shared materials it lists, the fog
// colour and the skybox. Every application first restores what the one before changed, and a
// disabled manager leaves the look as it found it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/managers/Manager.h"
#include "game/app/configs/ColorSchemesConfig.h"
#include "game/app/schemes/SceneLook.h"
#include "game/app/schemes/SchemeMaterial.h"

namespace tarnwick {

class MData;
class MWorld;

class MColorSchemes : public quillon::Manager<MColorSchemes> {
public:
    using OnUpdate = std::function<void()>;

    std::shared_ptr<const ColorSchemesConfig> _schemesConfig;
    // Set in the scene; without it no material, fog or skybox changes.
    engine::Ref<SceneLook> _sceneLook;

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
    void OnManagerDisable() override { RestoreMaterialsDefaultColors(); }

private:
    struct SavedMaterial {
        std::string shader;
        SchemeMaterial copy;
    };

    engine::Task<void> InitializationSecondPart();
    void BindRandomEveryLevel() {}
    void BindRandomEveryXCompletedLevels();
    void BindChangeWithLevelProgression() {}
    void CacheMaterialsDefaultColors(const ColorScheme& scheme);
    void RestoreMaterialsDefaultColors();
    void ApplyColorScheme();
    // Null, with a warning, for a name the scene's look does not have.
    SchemeMaterialPtr FindMaterial(const std::string& name) const;

    // The update event: nothing in the game subscribes to it or raises it; applying a scheme and
    // restoring the defaults drop its subscribers.
    int AddOnUpdate(OnUpdate handler);
    void RemoveOnUpdate(int id) { _onUpdateEvent.erase(id); }
    void InvokeOnUpdateEvent() const;

    engine::ReactiveProperty<const ColorScheme*> _currentColorScheme{nullptr};
    std::map<SchemeMaterialPtr, SavedMaterial> _defaultMatProperties;
    engine::Color _defaultFogColor;
    bool _defaultFogSaved = false;
    SchemeMaterialPtr _defaultSkyboxMaterial;
    engine::Ref<MData> _mData;
    engine::Ref<MWorld> _mWorld;
    std::map<int, OnUpdate> _onUpdateEvent;
    int _nextOnUpdateId = 0;
    int _completedLevels = 0;
    bool _schemeChangeDue = false;
};

}  // namespace tarnwick
