#pragma once
// Keeps its object turned the way the map camera faces, at the end of every frame. It waits for
// the map camera manager when enabled; a disable while waiting gives the wait up.
#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/rx/CompositeDisposable.h"

namespace tarnwick {

class ConstantLookAtCamera : public engine::Behaviour {
public:
    engine::CompositeDisposable LifetimeDisposables;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> Follow(std::uint64_t generation);
    std::uint64_t _generation = 0;
};

}  // namespace tarnwick
