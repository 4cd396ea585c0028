#pragma once
// Base of the animations a UI entity plays when it is shown or hidden. It sits on the entity's
// scene object or below it and is listed in the entity's open or close animations.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/core/bases/MBWithLog.h"

namespace quillon {

class UIAnimation : public MBWithLog {
public:
    // Once per listing, before the owning entity registers: record the target's default state.
    virtual engine::Task<void> OnCreation() { co_return; }
    // Put the target into the start state; runs for every listed animation before any starts.
    virtual void BeforeStart() {}
    // Put the target back into its default state.
    virtual void ResetDefaultState() {}
    // Run from the start to the end state; ends with engine::OperationCanceled once `ct` cancels.
    virtual engine::Task<void> Play(engine::CancellationToken ct) {
        (void)ct;
        co_return;
    }
};

}  // namespace quillon
