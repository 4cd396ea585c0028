#pragma once
// Character views: the animation of each state, the run and hit animations of gameplay and the
// armed body halves turning towards the target. A new character shows its showcase state and
// enters gameplay at the first round start.
#include <string>

#include "framework/ecs/OnEntitySystem.h"
#include "game/kit/character/CCharacterView.h"

namespace tarnwick {

class ESCharacterView : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESCharacterView, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CCharacterView>(); }

    static const int SPEED;
    static constexpr float StateFade = 0.1f;
    static constexpr float LocomotionFade = 0.2f;

    static const char* LocomotionState(bool withGun, bool running);
    static const char* HitState(bool withGun, bool running);
    // The animation of a state other than gameplay; throws std::out_of_range("newState") for a
    // value outside the five. `danceRoll` picks the dance (0 to 2).
    static const char* StateAnimation(CharacterViewStates state, bool withGun, int danceRoll);

    // One aiming step of an armed character in gameplay, over `dt` seconds; answers whether the
    // legs turned about (the run animation then plays backwards).
    static bool Aim(CCharacterView& view, bool running, float dt);

protected:
    void OnEntityRegistered(quillon::Entity& entity) override;

private:
    void HandleState(quillon::Entity& entity, CCharacterView& view, CharacterViewStates state);
    void StartGameplay(quillon::Entity& entity, CCharacterView& view);
};

}  // namespace tarnwick
