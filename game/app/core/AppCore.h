#pragma once
// The game scene's boot. On its first frame it runs, each step awaited: frame rate 60, the preload
// operation, every manager's registration, every system's initialisation, AppInitialized, the
// configuration, multi-touch, logging, the gameplay window, the fade overlay cleared over 1 s and
// its colour set to opaque black.
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class AppCore : public quillon::MBWithLog {
public:
    // False until the managers and systems of the game scene are ready; true once, for the run.
    static engine::ReactiveProperty<bool>& AppInitialized();

    // Whether this is a debug build (logging then stays on); the build decides by default.
    void SetDebugBuild(bool debugBuild) { _debugBuild = debugBuild; }

protected:
    void Start() override;

private:
    engine::Task<void> Boot();

#ifdef NDEBUG
    bool _debugBuild = false;
#else
    bool _debugBuild = true;
#endif
};

}  // namespace tarnwick
