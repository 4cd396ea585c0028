/*
 * Picks a scheme after start-up, writes it into the scene's look and can put the old look back.
 * Initialization saves the fog colour and skybox once, before anything changes, then starts a
 * second part that chooses the scheme and either applies it directly or ties its application to
 * the current-scheme property. Material values are saved anew for each scheme, always after the
 * previous one has been undone.
 */
#include "game/app/managers/MColorSchemes.h"

#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rx/AddTo.h"
#include "game/app/events/Events.h"
#include "game/app/managers/ColorSchemeChoice.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"

namespace tarnwick {

namespace {
constexpr const char* Prefix = "[ColorSchemesManager]: ";

// No square root is taken, so a limit compared with this is squared too: 1e-10 stands for a
// distance of 1e-5. Alpha counts like the other channels.
float SquaredDistance(engine::Color a, engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}
}  // namespace

engine::Task<void> MColorSchemes::ManagerInitialization() {
    if (!_schemesConfig) {
        engine::Log::Error(std::string(Prefix) + "color schemes config is not stated", &GetSceneObject());
        // The second part dereferences the config without testing it, so it must not be started
        // from here.
        AbortRegistration();
        co_return;
    }
    _mData = co_await MData::ResolveAsync();
    if (const SceneLook* look = _sceneLook.Get()) {
        // Fog that is off has no colour saved, and _defaultFogSaved then keeps the restore from
        // writing one that was never read.
        if (look->FogEnabled()) {
            _defaultFogColor = look->FogColor();
            _defaultFogSaved = true;
        }
        _defaultSkyboxMaterial = look->skybox;
    }
    // Started without being awaited, so this initialization does not wait for the delay inside it.
    RunTask(InitializationSecondPart());
}

engine::Task<void> MColorSchemes::InitializationSecondPart() {
    co_await engine::Delay(0.3);
    const ColorSchemesConfig& config = *_schemesConfig;
    const int level = _mData ? _mData->Level.Value() : 0;
    const ColorSchemeChoice choice = ChooseColorScheme(config, level);
    // Logged before the kind is looked at, because a problem can come with a usable scheme: an
    // interval below 1 still gives the first one.
    if (!choice.problem.empty()) engine::Log::Error(std::string(Prefix) + choice.problem, &GetSceneObject());
    const int count = static_cast<int>(config.ColorSchemesList.size());
    switch (choice.kind) {
        case ColorSchemeChoice::Kind::None:
            co_return;  // bad data keeps the look the scene has
        case ColorSchemeChoice::Kind::Index:
            // The property points into the config's list, so the value is valid only while
            // _schemesConfig holds that config.
            _currentColorScheme.SetValue(&config.ColorSchemesList[choice.index]);
            break;
        case ColorSchemeChoice::Kind::Random:
            _currentColorScheme.SetValue(&config.ColorSchemesList[engine::Random::Range(0, count)]);
            break;
    }
    if (config.ForceSpecificScheme || count == 1) {
        ApplyColorScheme();
        co_return;
    }
    engine::Ref<MColorSchemes> self = this;
    engine::AddTo(_currentColorScheme.Subscribe([self](const ColorScheme* const&) {
        if (MColorSchemes* m = self.Get()) m->ApplyColorScheme();
    }),
                  LifetimeDisposables);
    // Awaited after subscribing, so a scheme set while the world is still being resolved is
    // applied too.
    _mWorld = co_await MWorld::ResolveAsync();
    switch (config.ChangeLogic) {
        case ColorSchemeChangeLogic::RandomEveryLevel:
            BindRandomEveryLevel();
            break;
        case ColorSchemeChangeLogic::RandomEveryXCompletedLevels:
            BindRandomEveryXCompletedLevels();
            break;
        case ColorSchemeChangeLogic::ChangeWithLevelProgression:
            BindChangeWithLevelProgression();
            break;
        default:
            throw std::out_of_range("ChangeLogic");
    }
}

void MColorSchemes::BindRandomEveryXCompletedLevels() {
    engine::AddTo(Events::RoundFinished().Subscribe([this](const bool& victory) {
        if (!victory) return;
        ++_completedLevels;
        // With an Interval of 3, the rounds win, loss, win, win make a change due at the fourth,
        // since a loss returns before counting.
        if (_schemesConfig && _completedLevels >= _schemesConfig->Interval) _schemeChangeDue = true;
    }),
                  LifetimeDisposables);
}

// A missing look and an unknown name both end in the warning and null, so callers need to test
// only the pointer.
SchemeMaterialPtr MColorSchemes::FindMaterial(const std::string& name) const {
    const SceneLook* look = _sceneLook.Get();
    SchemeMaterialPtr material = look ? look->Material(name) : nullptr;
    if (!material) engine::Log::Warning(std::string(Prefix) + "the scene has no material \"" + name + "\"");
    return material;
}

void MColorSchemes::CacheMaterialsDefaultColors(const ColorScheme& scheme) {
    _defaultMatProperties.clear();
    // Only materials in this list are saved, so a scheme has to list each one it changes for the
    // restore to undo it. The material is copied by value, because the shared object itself is
    // about to change.
    for (const std::string& name : scheme.ColoredMaterialsList)
        if (SchemeMaterialPtr material = FindMaterial(name))
            _defaultMatProperties.emplace(material, SavedMaterial{material->Shader(), *material});
}

void MColorSchemes::RestoreMaterialsDefaultColors() {
    _onUpdateEvent.clear();
    // The saved entries stay in the map, so a second restore writes the same originals again.
    for (auto& [material, saved] : _defaultMatProperties) {
        material->SetShader(saved.shader);
        material->CopyPropertiesFromMaterial(saved.copy);
    }
    SceneLook* look = _sceneLook.Get();
    if (!look) return;
    if (look->skybox && look->skybox != _defaultSkyboxMaterial) look->skybox = _defaultSkyboxMaterial;
    // Closer colours count as the same one.
    if (look->FogEnabled() && _defaultFogSaved &&
        SquaredDistance(look->FogColor(), _defaultFogColor) >= 1e-10f)
        look->SetFogColor(_defaultFogColor);
}

void MColorSchemes::ApplyColorScheme() {
    _onUpdateEvent.clear();
    // Has to come before the caching. If a material is red by default and the last scheme made it
    // blue, caching first would save blue as the default and lose the red.
    RestoreMaterialsDefaultColors();
    const ColorScheme* scheme = _currentColorScheme.Value();
    // With no scheme the look simply stays at the defaults just restored.
    if (!scheme) return;
    CacheMaterialsDefaultColors(*scheme);
    for (const MaterialChange& change : scheme->SchemeColors) {
        SchemeMaterialPtr target = FindMaterial(change.TargetMaterial);
        if (!target) continue;
        // A named variant takes the place of the two colours, which are then ignored. A variant
        // that is missing, or is the target itself, leaves the target as it is.
        if (!change.MaterialVariant.empty()) {
            SchemeMaterialPtr variant = FindMaterial(change.MaterialVariant);
            if (!variant || variant == target) continue;
            target->SetShader(variant->Shader());
            target->CopyPropertiesFromMaterial(*variant);
        } else {
            target->SetColor(SchemeMaterial::ColorProperty, change.MainColor);
            target->SetColor(SchemeMaterial::EmissionColorProperty, change.EmmisionColor);
        }
    }
    SceneLook* look = _sceneLook.Get();
    if (!look) return;
    if (scheme->ChangeFogColor && look->FogEnabled()) look->SetFogColor(scheme->FogColor);
    // An unknown sky material keeps the present skybox, and a scene without a skybox is not given
    // one.
    if (scheme->ChangeSkyboxMaterial && look->skybox)
        if (SchemeMaterialPtr sky = FindMaterial(scheme->SchemeSkyboxMaterial)) look->skybox = sky;
}

int MColorSchemes::AddOnUpdate(OnUpdate handler) {
    // Ids start at 1 and keep rising after the handlers are cleared, so an old id cannot remove a
    // newer handler.
    const int id = ++_nextOnUpdateId;
    _onUpdateEvent.emplace(id, std::move(handler));
    return id;
}

void MColorSchemes::InvokeOnUpdateEvent() const {
    // The map is ordered by id, so handlers run in the order they were added; empty ones are
    // skipped because calling them would throw.
    for (const auto& [id, handler] : _onUpdateEvent)
        if (handler) handler();
}

}  // namespace tarnwick
