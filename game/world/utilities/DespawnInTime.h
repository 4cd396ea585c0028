#pragma once
// Returns its object to the pool `_despawnTime` seconds (scaled) after each enable; a disable
// cancels the timer, so an object enabled again waits the full time anew.
#include "engine/async/TaskLife.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class DespawnInTime : public quillon::MBWithLog {
public:
    float _despawnTime = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Timer(float seconds);
    engine::TaskLifePtr _timerDisposable;
};

}  // namespace tarnwick
