#pragma once
// Removes its object once its time has run out (scaled time).
#include "engine/core/Behaviour.h"

namespace tarnwick {

class FxDestroy : public engine::Behaviour {
public:
    float DestroyTime = 1;

protected:
    void Update() override;
};

}  // namespace tarnwick
