/*
 * Looks the player up once per frame, so all entities of that frame are measured against the same
 * object, and stores the result in CDistanceToPlayer. The value stays squared: readers compare it
 * with a squared range.
 */
#include "game/kit/level/ESDistanceToPlayer.h"

#include "game/app/managers/MWorld.h"
#include "game/kit/level/PlayerLookup.h"

namespace tarnwick {

engine::Task<void> ESDistanceToPlayer::OnSystemEnable() {
    engine::Ref<MWorld> world = co_await MWorld::ResolveAsync();
    _world = world;
}

float ESDistanceToPlayer::DistanceSqr(engine::Vector3 p, const engine::SceneObject* player, bool ignoreY) {
    if (!player) return CDistanceToPlayer::NoPlayer;
    const engine::Vector3 q = player->GetTransform().Position();
    // Only the local copy of the position changes. With the entity at (3, 5, 0) and the player at
    // (0, 1, 0) the result is 9 instead of 25.
    if (ignoreY) p.y = q.y;
    return (q - p).SqrMagnitude();
}

void ESDistanceToPlayer::OnSystemUpdate() {
    engine::SceneObject* player = PlayerLookup::Refresh(_playerT);
    const auto& entities = AffectedEntities();
    for (int i = 0; i < entities.Count(); ++i) {
        quillon::Entity* entity = entities[i];
        CDistanceToPlayer* d = entity ? entity->EComponent<CDistanceToPlayer>() : nullptr;
        if (!d) continue;
        d->DistanceToPlayerSqr =
            DistanceSqr(entity->GetSceneObject().GetTransform().Position(), player, d->IgnoreY);
    }
}

}  // namespace tarnwick
