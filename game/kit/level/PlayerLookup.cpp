/*
 * Caches the player's object in a reference the caller owns, so the component list is consulted
 * only when that reference is empty.
 */
#include "game/kit/level/PlayerLookup.h"

#include "game/kit/character/CharacterData.h"

namespace tarnwick {

engine::SceneObject* PlayerLookup::Refresh(engine::Ref<engine::SceneObject>& player) {
    if (engine::SceneObject* kept = player.Get()) return kept;
    const auto& players = CPlayer::GetAllComponents();
    player = players.Count() > 0 ? &players[0]->GetSceneObject() : nullptr;
    return player.Get();
}

}  // namespace tarnwick
