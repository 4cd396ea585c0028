/*
 * Picks the starting colour scheme and publishes it as a pointer into the configuration's list.
 * Initialisation checks the configuration, waits for the player data and hands the choice to a
 * second task; that task asks ChooseColorScheme, logs any problem and sets the current scheme.
 * Under the random logic it then starts counting victories.
 */
#include "game/app/managers/MColorSchemes.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rx/AddTo.h"
#include "game/Events.h"
#include "game/app/managers/ColorSchemeChoice.h"
#include "game/app/managers/MData.h"

namespace tarnwick {

namespace {
constexpr const char* Prefix = "[ColorSchemesManager]: ";
}

engine::Task<void> MColorSchemes::ManagerInitialization() {
    if (!_schemesConfig) {
        engine::Log::Error(std::string(Prefix) + "color schemes config is not stated", &GetSceneObject());
        AbortRegistration();
        co_return;
    }
    _mData = co_await MData::ResolveAsync();
    // Started rather than awaited, so this method does not wait out the delay in the second part.
    RunTask(InitializationSecondPart());
}

engine::Task<void> MColorSchemes::InitializationSecondPart() {
    co_await engine::Delay(0.3);
    const ColorSchemesConfig& config = *_schemesConfig;
    // Without player data the choice is made as for level 0.
    const int level = _mData ? _mData->Level.Value() : 0;
    const ColorSchemeChoice choice = ChooseColorScheme(config, level);
    // A problem does not always mean no scheme: an interval below 1 is logged and scheme 0 is
    // still used.
    if (!choice.problem.empty()) engine::Log::Error(std::string(Prefix) + choice.problem, &GetSceneObject());
    switch (choice.kind) {
        case ColorSchemeChoice::Kind::None:
            co_return;
        case ColorSchemeChoice::Kind::Index:
            // The pointer refers to an element of the list, so it is valid only while that
            // configuration is alive and its list unchanged.
            _currentColorScheme.SetValue(&config.ColorSchemesList[choice.index]);
            break;
        case ColorSchemeChoice::Kind::Random: {
            const int count = static_cast<int>(config.ColorSchemesList.size());
            _currentColorScheme.SetValue(&config.ColorSchemesList[engine::Random::Range(0, count)]);
            break;
        }
    }
    // A forced or single scheme leaves nothing to change to, so victories are not counted.
    if (config.ForceSpecificScheme || config.ColorSchemesList.size() == 1) co_return;
    if (config.ChangeLogic == ColorSchemeChangeLogic::RandomEveryXCompletedLevels)
        BindRandomEveryXCompletedLevels();
}

void MColorSchemes::BindRandomEveryXCompletedLevels() {
    engine::AddTo(Events::RoundFinished().Subscribe([this](const bool& victory) {
        if (!victory) return;
        ++_completedLevels;
        // With an interval of 3 the change becomes due on the third victory; lost rounds do not
        // count.
        if (_schemesConfig && _completedLevels >= _schemesConfig->Interval) _schemeChangeDue = true;
    }),
                  LifetimeDisposables);
}

}  // namespace tarnwick
