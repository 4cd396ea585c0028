/*
 * Reads reachability once during initialisation and then on each frame, from an engine hook that
 * lasts until the manager is disabled.
 */
#include "framework/core/network/MNetwork.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/net/Reachability.h"
#include "engine/rx/Disposable.h"

namespace quillon {

MNetwork::InternetStatus MNetwork::GetStatus() {
    return engine::Reachability::Current() == engine::NetworkReachability::NotReachable
               ? InternetStatus::NotReachable
               : InternetStatus::Reachable;
}

engine::Task<void> MNetwork::ManagerInitialization() {
    // Set before the manager registers, so whoever resolves it sees a reading and not the default.
    Status = GetStatus();
    if (engine::Engine* running = engine::Engine::Current()) {
        auto hook = std::make_shared<engine::Engine::HookHandle>(
            running->AddHook(engine::Phase::Tweens, [this] { Status = GetStatus(); }));
        // OnDisable clears these, which removes the hook and the this it captured.
        LifetimeDisposables.Add(engine::Disposable::Create([hook] { hook->Reset(); }));
    }
    co_return;
}

}  // namespace quillon
