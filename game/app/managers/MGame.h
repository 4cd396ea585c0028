#pragma once
// The round flow: launch a round, end it on the first win or loss signal, count a won level.
// Nothing in the game launches a round yet; the game runs as one endless round.
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/managers/Manager.h"

namespace tarnwick {

class MConfig;
class MData;
class MWorld;

class MGame : public quillon::Manager<MGame> {
public:
    engine::ReactiveProperty<std::int32_t> AdditionalRoundReward{0};

    engine::Task<void> LaunchRound();

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    void BindWin();
    void BindLose();
    engine::Task<void> EndRound(bool victory);

    engine::CompositeDisposable _roundDisposables;
    engine::Ref<MWorld> _mWorld;
    engine::Ref<MData> _mData;
    engine::Ref<MConfig> _mConfig;
};

}  // namespace tarnwick
