#pragma once
// Hit points: damage, healing, death and the bar that shows them.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Image.h"
#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

class CHealth : public quillon::EntityComponent<CHealth> {
public:
    float MaxHealth = 100;
    // Seconds after an accepted hit during which further damage is ignored (0: none).
    float InvulnerabilityAfterDamageTaken = 0;
    engine::Ref<engine::SceneObject> ProgressBarObject;
    engine::Ref<engine::Image> ProgressBarImage;
    engine::ReactiveProperty<float> CurrentHealthAmount{0.0f};
    // Scaled seconds since start of the last accepted damage.
    float LastDamageTime = 0;
    engine::ReactiveCommand<float> TakeDamage;
    engine::ReactiveCommand<float> Heal;
    engine::ReactiveCommand<> Died;

protected:
    void OnComponentEnable() override { CurrentHealthAmount = MaxHealth; }
};

}  // namespace tarnwick
