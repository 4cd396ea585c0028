/*
 * Gives each CTargeting its target on the physics step. One pass gathers the CShootingTarget
 * components into a list shared by all shooters, then Choose runs per entity and its result goes
 * into CurrentTarget and ShootingIsActive. The list is emptied at the start of the step, so Choose
 * does not see pointers from an earlier one.
 */
#include "game/kit/combat/ESTargeting.h"

#include <algorithm>

#include "engine/kit/physics/Physics.h"

namespace tarnwick {

CShootingTarget* ESTargeting::Choose(const CTargeting& c, const quillon::Entity* self, engine::Vector3 p,
                                     const std::vector<CShootingTarget*>& all) {
    CShootingTarget* best = nullptr;
    float bestDistance = 0;
    const engine::Vector3 lift{0, SightHeight, 0};
    for (CShootingTarget* t : all) {
        if (!t || t->GetEntity() == self) continue;
        const auto& groups = c.TargetGroupsIndexes;
        // A shooter with an empty group list matches no target.
        if (std::find(groups.begin(), groups.end(), t->GroupIndex) == groups.end()) continue;
        const engine::Vector3 q = t->GetSceneObject().GetTransform().Position();
        const float distance = engine::Vector3::Distance(p, q);
        if (distance > c.ShootingRange) continue;
        if (best && distance >= bestDistance) continue;  // the earlier wins a tie
        // The wall test comes last, so a ray is cast only for a target that would become the best.
        // With clear lines and distances 5, 7 and 4, rays go to the first and third.
        if (c.CheckWalls && engine::Physics::Linecast(p + lift, q + lift, c.WallsMask)) continue;
        best = t;
        bestDistance = distance;
    }
    return best;
}

void ESTargeting::OnSystemFixedUpdate() {
    _allTargets.clear();
    for (CShootingTarget* t : CShootingTarget::GetAllComponents()) _allTargets.push_back(t);
    const auto& entities = AffectedEntities();
    for (int i = 0; i < entities.Count(); ++i) {
        quillon::Entity* entity = entities[i];
        CTargeting* c = entity ? entity->EComponent<CTargeting>() : nullptr;
        if (!c) continue;
        const engine::Vector3 p = entity->GetSceneObject().GetTransform().Position();
        CShootingTarget* chosen = Choose(*c, entity, p, _allTargets);
        if (chosen) {
            // Both values are written only on a change, and the target before the flag: whoever
            // reacts to the flag turning on finds the target already set.
            if (c->CurrentTarget.Value().Get() != chosen)
                c->CurrentTarget = engine::Ref<CShootingTarget>(chosen);
            if (!c->ShootingIsActive.Value()) c->ShootingIsActive = true;
        } else {
            if (c->CurrentTarget.Value().Get() != nullptr) c->CurrentTarget = engine::Ref<CShootingTarget>();
            if (c->ShootingIsActive.Value()) c->ShootingIsActive = false;
        }
    }
}

}  // namespace tarnwick
