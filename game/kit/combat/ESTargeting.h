#pragma once
// Every physics step each shooter takes the nearest suitable target in range: of a listed group,
// not on its own entity and, when asked, with no wall on the line between them.
#include <vector>

#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/combat/CShootingTarget.h"
#include "game/kit/combat/CTargeting.h"

namespace tarnwick {

class ESTargeting : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESTargeting, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CTargeting>(); }

    // The line of sight runs this high above both positions.
    static constexpr float SightHeight = 1;

    // The nearest suitable target of `all` for the targeting on `self` at `position`; the earlier
    // one on equal distances; null when none is suitable.
    static CShootingTarget* Choose(const CTargeting& targeting, const quillon::Entity* self,
                                   engine::Vector3 position, const std::vector<CShootingTarget*>& all);

protected:
    void OnSystemFixedUpdate() override;

private:
    std::vector<CShootingTarget*> _allTargets;
};

}  // namespace tarnwick
