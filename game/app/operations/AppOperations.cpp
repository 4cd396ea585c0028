#include "game/app/operations/AppOperations.h"

#include "engine/async/Awaiters.h"
#include "engine/async/WhenAll.h"
#include "framework/ui/UIM.h"
#include "game/app/core/AppParameters.h"
#include "game/app/core/GameplayWindow.h"
#include "game/app/managers/MWorld.h"

namespace tarnwick {

engine::Task<void> OnGameplayFinishOperation::Run(bool /*roundResult*/) {
    co_await engine::Delay(0.5);
}

engine::Task<void> OpenMainMenuOperation::Run() {
    // The menu shows the world, so it opens only once the world manager is up (or has timed out).
    co_await MWorld::ResolveAsync();
    if (AppParameters::LoadLevelInMenu()) {
        co_await quillon::UIM::Fade(0.5f);
        std::vector<engine::Task<void>> both;
        both.push_back(GameplayWindow::Show(true));
        both.push_back(quillon::UIM::FadeOut(0.5f));
        engine::Task<void> all = engine::WhenAll(std::move(both));
        co_await all;
    } else {
        co_await GameplayWindow::Show(true);
    }
}

}  // namespace tarnwick
