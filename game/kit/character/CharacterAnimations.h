#pragma once
// The states a character's animation controller must hold, by these exact names.
namespace tarnwick {

enum class CharacterViewStates { Showcase = 0, Gameplay = 1, Dead = 2, Disappointed = 3, Dance = 4 };

struct CharacterAnimations {
    static constexpr const char* IDLE = "Breathing Idle";
    static constexpr const char* IDLE_WITH_GUN = "Rifle Idle";
    static constexpr const char* IDLE_HIT_REACTION = "Hit On Side Of Body";
    static constexpr const char* IDLE_HIT_REACTION_WITH_GUN = "Hit Reaction Idle";
    static constexpr const char* RUN = "Running";
    static constexpr const char* RUN_WITH_GUN = "Rifle Run";
    static constexpr const char* RUN_JUMP = "Running Jump";
    static constexpr const char* RUN_HIT_REACTION = "Hit On Side Of Body";
    static constexpr const char* RUN_HIT_REACTION_WITH_GUN = "Hit Reaction Run";
    static constexpr const char* DEATH_FALL = "Sweep Fall";
    static constexpr const char* SAD_START = "Rejected";
    static constexpr const char* DANCE_1 = "Chicken Dance";
    static constexpr const char* DANCE_2 = "Ymca Dance";
    static constexpr const char* DANCE_3 = "Samba Dancing";
    // The float parameter that sets the run animation's rate.
    static constexpr const char* SPEED_PARAMETER = "speed";
};

}  // namespace tarnwick
