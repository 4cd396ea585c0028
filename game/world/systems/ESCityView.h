#pragma once
// Pops each city in when it appears and bounces it when a car delivers coins.
#include "engine/math/curves/AnimationCurve.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/world/components/CCity.h"

namespace tarnwick {

class ESCityView : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESCityView, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CCity>(); }

    static constexpr float PopInSeconds = 0.35f;
    static constexpr float BounceSeconds = 0.5f;
    static constexpr float BounceGrowth = 0.15f;

    // Set in the scene.
    engine::AnimationCurve _sizeXCurve, _sizeYCurve;
    engine::AnimationCurve _sizeXCurveOnReceived, _sizeYCurveOnReceived;

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;
};

}  // namespace tarnwick
