#pragma once
// The merge animation: a merging car leaves the road, flies into its target and empties its
// slot; the target rises one grade and pulses.
#include "engine/core/Ref.h"
#include "engine/math/curves/AnimationCurve.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/world/components/CCar.h"

namespace tarnwick {

class MConfig;

class ESCarMerge : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESCarMerge, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CCar>(); }

    static constexpr float LineShrinkSeconds = 0.25f;
    static constexpr float FlySeconds = 1.0f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float PeakScale = 1.25f;

    // Set in the scene.
    engine::AnimationCurve _movementAndRotationCurve;
    engine::AnimationCurve _scaleCurve;

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(quillon::Entity& entity) override;

private:
    void StartMerge(quillon::Entity& entity, CCar& car, engine::Ref<CCar> target);
    engine::Routine FlyInto(engine::Ref<CCar> car, engine::Ref<CCar> target, int startGrade);
    int TopGrade() const;

    engine::Ref<MConfig> _mConfig;
};

}  // namespace tarnwick
