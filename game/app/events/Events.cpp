/*
 * Keeps the four round signals in one per-engine struct, so everyone who asks during a run
 * subscribes to and raises the same objects.
 */
#include "game/app/events/Events.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace tarnwick {

namespace {
struct Signals {
    engine::ReactiveCommand<> roundStarted;
    engine::ReactiveCommand<bool> roundFinished;
    engine::ReactiveCommand<> winConditionReached;
    engine::ReactiveCommand<> loseConditionReached;
};
Signals& Current() {
    Signals* signals = engine::Engine::CurrentScoped<Signals>();
    // The accessors return references and have no null to answer with, so a missing state is
    // thrown.
    if (!signals) throw std::logic_error("[Events]: the round signals need a running engine");
    return *signals;
}
}  // namespace

engine::ReactiveCommand<>& Events::RoundStarted() {
    return Current().roundStarted;
}
engine::ReactiveCommand<bool>& Events::RoundFinished() {
    return Current().roundFinished;
}
engine::ReactiveCommand<>& Events::WinConditionReached() {
    return Current().winConditionReached;
}
engine::ReactiveCommand<>& Events::LoseConditionReached() {
    return Current().loseConditionReached;
}

}  // namespace tarnwick
