#pragma once
// Keeps its scene object across scene loads.
#include "engine/core/Behaviour.h"

namespace quillon {

class DontDestroyOnSceneLoad : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace quillon
