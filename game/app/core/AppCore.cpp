/*
 * Boots the game scene as one awaited sequence and publishes its readiness through a property held
 * by the running engine. Start launches Boot, and each await holds back the steps that rely on it.
 */
#include "game/app/core/AppCore.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/managers/Operations.h"
#include "framework/ecs/Systems.h"
#include "framework/ui/UIM.h"
#include "game/app/core/AppParameters.h"
#include "game/app/core/GameplayWindow.h"
#include "game/app/managers/MConfig.h"
#include "game/app/operations/AppOperations.h"
#include "game/app/palette/UiPalette.h"

namespace tarnwick {

namespace {
struct BootState {
    engine::ReactiveProperty<bool> appInitialized{false};
};
}  // namespace

engine::ReactiveProperty<bool>& AppCore::AppInitialized() {
    BootState* state = engine::Engine::CurrentScoped<BootState>();
    if (!state) throw std::logic_error("[AppCore]: AppInitialized needs a running engine");
    return state->appInitialized;
}

void AppCore::Start() {
    RunTask(Boot());
}

engine::Task<void> AppCore::Boot() {
    engine::Application::SetTargetFrameRate(60);
    co_await quillon::Operations::Run<PreloadOperation>();
    co_await quillon::Managers::AllManagersRegistration();
    co_await quillon::Systems::AllSystemsInitialization();
    // Set before the configuration is checked, so it turns true even when the boot stops just
    // below.
    AppInitialized().SetValue(true);

    engine::Ref<MConfig> config = co_await quillon::Managers::ResolveAsync<MConfig>();
    // Stopping here leaves the gameplay window unshown and the fade overlay uncleared.
    if (!config || !config->Dev()) {
        LogError("MConfig is not available: the game can't start");
        co_return;
    }
    if (AppParameters::DisableMultitouch()) engine::Input::SetMultiTouchEnabled(false);
    // Comes after the check above, so that its error is still logged.
    if (!_debugBuild && !config->Dev()->EnableDevPanel) engine::Log::SetEnabled(false);

    co_await GameplayWindow::Show(true);
    co_await quillon::UIM::FadeOut(1.0f);
    // Set only once the fade has ended, so the colour change does not show during it.
    quillon::UIM::SetFadeColor(PaletteColour("black"));
}

}  // namespace tarnwick
