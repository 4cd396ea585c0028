#pragma once
// The game's asynchronous commands, each run by its type through the Operations registry on the
// game scene's operations object.
#include "framework/core/managers/OperationBase.h"

namespace tarnwick {

// Run by the boot before it waits for the managers.
class PreloadOperation : public quillon::OperationBase<> {};
// Run when a round is launched.
class OnGameplayStartOperation : public quillon::OperationBase<> {};
// Run when a round ends: half a second of scaled time for the end of the round to show.
class OnGameplayFinishOperation : public quillon::OperationBase<bool> {
public:
    using quillon::OperationBase<bool>::Run;
    engine::Task<void> Run(bool roundResult) override;
};
// Run by the settings panel's rate button.
class ShowRateUsOperation : public quillon::OperationBase<> {};
class OnLevelLoadedOperation : public quillon::OperationBase<> {};
// Opens the gameplay window through the opener the game scene installs.
class OpenMainMenuOperation : public quillon::OperationBase<> {
public:
    using quillon::OperationBase<>::Run;
    engine::Task<void> Run() override;
};

}  // namespace tarnwick
