/*
 * Polls two keys each frame through a subscription kept in the system's lifetime disposables. The
 * checks are independent, so one frame can raise both events.
 */
#include "game/kit/level/STempRoundEnd.h"

#include "engine/input/Input.h"
#include "game/app/events/Events.h"
#include "game/kit/KitStreams.h"

namespace tarnwick {

engine::Task<void> STempRoundEnd::OnSystemEnable() {
    LifetimeDisposables().Add(KitStreams::EveryUpdate().Subscribe([] {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Events::WinConditionReached().Execute();
        if (engine::Input::GetKeyDown(engine::KeyCode::Return)) Events::LoseConditionReached().Execute();
    }));
    co_return;
}

}  // namespace tarnwick
